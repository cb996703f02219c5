// The title logo, the version badge, the two splash pictures, the menu backdrop and the
// scoreboard heading.
#include "art/menu.h"
#include "art/scenery.h"

namespace art {
namespace {

// clang-format off
// The logo's letters, 8x11, drawn at twice this size.
const std::vector<std::string> kLogoH = {
    "##....##", "##....##", "##....##", "##....##", "########", "########",
    "##....##", "##....##", "##....##", "##....##", "##....##"};
const std::vector<std::string> kLogoO = {
    ".######.", "########", "##....##", "##....##", "##....##", "##....##",
    "##....##", "##....##", "##....##", "########", ".######."};
const std::vector<std::string> kLogoP = {
    "#######.", "########", "##....##", "##....##", "##....##", "########",
    "#######.", "##......", "##......", "##......", "##......"};
const std::vector<std::string> kLogoB = {
    "#######.", "########", "##....##", "##...##.", "######..", "#######.",
    "##....##", "##....##", "##....##", "########", "#######."};
const std::vector<std::string> kLogoR = {
    "#######.", "########", "##....##", "##....##", "##....##", "########",
    "#######.", "##..##..", "##...##.", "##....##", "##....##"};
const std::vector<std::string> kLogoA = {
    "..####..", ".######.", "###..###", "##....##", "##....##", "########",
    "########", "##....##", "##....##", "##....##", "##....##"};
const std::vector<std::string> kLogoW = {
    "##....##", "##....##", "##....##", "##....##", "##.##.##", "##.##.##",
    "##.##.##", "########", "########", "###..###", "##....##"};
const std::vector<std::string> kLogoL = {
    "##......", "##......", "##......", "##......", "##......", "##......",
    "##......", "##......", "##......", "########", "########"};
// clang-format on

// One logo letter: a warm gradient, lit upper-left rims, a double outline and a shadow.
Image logoLetter(const std::vector<std::string>& rows) {
    // The white only marks which pixels belong to the letter; the colours are chosen below. An
    // 8x11 grid becomes a 16x22 mask.
    Image mask = fromGrid(rows, {{'#', kWhite}}, 2);
    const int w = mask.width(), h = mask.height();
    const Rgb ramp[4] = {kGold[3], kGold[2], kOrange[2], kOrange[1]};
    Image body(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!opaque(mask, x, y)) continue;
            // Splits the height into four flat bands, lightest on top. With h = 22, rows 0-5 take
            // ramp[0], 6-10 ramp[1], 11-16 ramp[2] and 17-21 ramp[3].
            Rgb c = ramp[std::min(3, y * 4 / h)];
            // The lit test comes first, so a pixel open on both sides turns white, not red.
            // Strokes touch the grid's border, so the neighbour tests also ask for x = -1 and x =
            // w, and the outer rims depend on those counting as not opaque.
            if (!opaque(mask, x - 1, y) || !opaque(mask, x, y - 1))
                c = kWhite;
            else if (!opaque(mask, x + 1, y) || !opaque(mask, x, y + 1))
                c = kRed[0];
            body.set(x, y, c);
        }
    // The letter sits 2 pixels in from the left and top, which leaves 6 at the right and bottom.
    // That margin has to hold both outline passes and the shadow, which shifts by 2 and 3.
    Image framed(w + 8, h + 8);
    framed.blit(body, 2, 2);
    framed = outlined(outlined(framed, kInk, true), kInk, true);
    Image out(w + 8, h + 8);
    // The shadow is the outlined shape in flat ink. It goes down first, so the letter covers all
    // of it but a strip at the right and below.
    out.blit(silhouette(framed, kInk), 2, 3);
    out.blit(framed, 0, 0);
    return out;
}

// A plus sign 5 pixels across with a white centre. It does no bounds check of its own; the callers
// here keep the centre at least 2 pixels from every edge.
void sparkle(Image& img, int x, int y, Rgb c) {
    img.set(x, y, kWhite);
    for (int k = 1; k <= 2; ++k) {
        img.set(x - k, y, c);
        img.set(x + k, y, c);
        img.set(x, y - k, c);
        img.set(x, y + k, c);
    }
}

} // namespace

// Composes at half size and doubles at the end, so every coordinate before scaledUp counts as two
// output pixels.
Image titleLogo() {
    Image half(186, 70);
    const std::vector<std::string>* letters[8] = {&kLogoH, &kLogoO, &kLogoP, &kLogoB,
                                                  &kLogoR, &kLogoA, &kLogoW, &kLogoL};
    // "HOP" rises letter by letter; "BRAWL" stands firm on the baseline.
    const int lift[8] = {10, 5, 0, 12, 12, 12, 12, 12};
    // 28 is the 24-pixel width of a letter image plus the 4-pixel gap between the words. The total
    // of 182 gives x0 = 2, and the last letter ends 2 pixels short of the right edge.
    const int step = 22, total = 7 * step + 28;
    int x0 = (186 - total) / 2;
    // y grows downwards, so a larger lift puts a letter lower: H lands at y = 18, O at 13, P at 8
    // and the second word at 20.
    for (int i = 0; i < 8; ++i)
        half.blit(logoLetter(*letters[i]), x0 + i * step + (i >= 3 ? 4 : 0), 8 + lift[i]);
    sparkle(half, 12, 10, kGold[2]);
    sparkle(half, 176, 14, kGold[2]);
    sparkle(half, 84, 6, kGold[2]);
    Image full = half.scaledUp(2);
    Image out(372, 140);
    out.paste(full, 0, 0);
    return out;
}

Image versionBadge() {
    Image half(29, 16);
    half.blit(uiBar(29, 16, uiNormal()), 0, 0);
    // The "v" is joined to the version by literal concatenation, so the macro must expand to a
    // string literal.
    Image t = textImage(Face::SMALL, "v" HOPBRAWL_VERSION_TEXT, labelText());
    half.blit(t, (29 - t.width()) / 2 + 1, 5);
    return half.scaledUp(2);
}

Image splashLogo() {
    Image half(125, 54, kPureBlack); // on the black splash screen
    const int cx = 26, cy = 27;
    // Each smaller disc covers the middle of the one before, leaving an ink rim, an orange ring,
    // an ink line and a blue face.
    roundDisc(half, cx, cy, 23, kInk);
    roundDisc(half, cx, cy, 22, kOrange[2]);
    roundDisc(half, cx, cy, 19, kInk);
    roundDisc(half, cx, cy, 18, kBlue[0]);
    // The mascot: a round brawler caught mid-hop, with dust puffs below.
    Image hero(half.width(), half.height());
    roundDisc(hero, cx, cy - 3, 9, kRed[1]);
    roundDisc(hero, cx - 3, cy - 6, 3, kRed[2]);
    hero.fillRect(cx - 7, cy + 5, 5, 3, kBrown[1]);
    hero.fillRect(cx + 2, cy + 5, 5, 3, kBrown[1]);
    hero.fillRect(cx - 1, cy - 6, 2, 4, kWhite);
    hero.fillRect(cx + 3, cy - 6, 2, 4, kWhite);
    hero.set(cx, cy - 5, kInk);
    hero.set(cx + 4, cy - 5, kInk);
    hline(hero, cx - 1, cx + 4, cy, kInk);
    half.blit(outlined(hero, kInk), 0, 0);
    roundDisc(half, cx - 8, cy + 13, 2, kGrey[2]);
    roundDisc(half, cx + 8, cy + 13, 2, kGrey[2]);
    roundDisc(half, cx, cy + 15, 2, kGrey[3]);
    Image name = textImage(Face::LARGE, "HOPBRAWL", titleText());
    // The text is centred in the 70 columns from x = 53, to the right of the emblem, which ends at
    // about x = 49.
    half.blit(name, 53 + (70 - name.width()) / 2, 16);
    Image team = textImage(Face::SMALL, "TEAM", labelText());
    half.blit(team, 53 + (70 - team.width()) / 2, 30);
    hline(half, 56, 120, 38, kOrange[1]);
    return half.scaledUp(2);
}

Image splashCredits() {
    Image half(93, 60);
    half.blit(uiPanel(93, 60, 3, uiNormal(), kNight[1]), 0, 0);
    Image title = textImage(Face::LARGE, "CREDITS", titleText());
    half.blit(title, (93 - title.width()) / 2, 5);
    const char* lines[3] = {"GAME, ART, SOUND", "AND MAPS BY THE", "HOPBRAWL TEAM"};
    for (int i = 0; i < 3; ++i) {
        Image t = textImage(Face::SMALL, lines[i], labelText());
        half.blit(t, (93 - t.width()) / 2, 20 + 11 * i);
    }
    return half.scaledUp(2);
}

Image menuBackdrop() {
    const int W = 320, H = 240;
    // Painted from back to front: sky, stars, moon, clouds, far hills, near hills, ledges.
    // Reordering the calls changes what hides what.
    Image img(W, H, kNight[1]);
    bandedSky(img, 0, H, {kNight[1], kNight[2], kPurple[0], kDusk[1], kDusk[2]});
    stars(img, 301, 90, 120, kGrey[2], kWhite);
    moon(img, 34, 34, 14, kGold[3], kGold[2], kNight[1]);
    cloud(img, 60, 80, 8, kViolet[3], kViolet[2], kMagenta);
    cloud(img, 220, 110, 6, kViolet[3], kViolet[2], kMagenta);
    const ShapeTones far{kInk, kViolet[1], kViolet[2]};
    const int xs[6] = {20, 80, 150, 200, 260, 310}, tops[6] = {140, 120, 150, 130, 115, 145};
    for (int i = 0; i < 6; ++i)
        roundHill(img, xs[i], 46, tops[i], far, kViolet[3], 310 + i);
    hillRange(img, WaveProfile(320, 0.025), 200, 12, {kInk, kViolet[0], kDusk[0]});
    // Floating grassy ledges hint at the playfield.
    for (const auto& b : {std::pair<int, int>{60, 96}, {130, 62}, {236, 84}, {96, 168}, {250, 176}}) {
        // A fresh layer per ledge lets the outline trace that ledge only and not the scenery
        // already in img.
        Image ledge(W, H);
        ledge.fillRect(b.first, b.second, 24, 3, kMoss[1]);
        ledge.fillRect(b.first, b.second + 3, 24, 4, kCinder[1]);
        hline(ledge, b.first, b.first + 23, b.second, kMoss[2]);
        img.blit(outlined(ledge, kInk), 0, 0);
    }
    return img.scaledUp(2);
}

Image scoreboardTitle() {
    Image half(193, 29);
    // This text is doubled here and again with the whole picture, so its pixels end up four times
    // their size.
    Image text = textImage(Face::LARGE, "SCOREBOARD", titleText()).scaledUp(2);
    // The bar is 10 pixels wider than the text on each side. The tails reach 12 further, so they
    // fit the 193 columns only while bw is at most 169.
    const int bw = text.width() + 20;
    // Ribbon tails folded behind the bar.
    for (int side = 0; side < 2; ++side) {
        // Each tail is 16 wide and runs 4 pixels under the bar, which is drawn later and hides the
        // join.
        int x = side == 0 ? (193 - bw) / 2 - 12 : (193 + bw) / 2 - 4;
        Image tail(16, 20, kOrange[0]);
        // Cuts a notch into the outer end, mirrored for the right tail. It is 5 columns deep at y
        // = 10, 1 at y = 19 and 0 at y = 0.
        for (int y = 0; y < 20; ++y)
            for (int k = 0; k < 5 - std::abs(y - 10) / 2; ++k)
                tail.set(side == 0 ? k : 15 - k, y, kMagenta);
        half.blit(outlined(tail, kInk), x, 6);
    }
    half.blit(uiBar(bw, 26, uiNormal()), (193 - bw) / 2, 1);
    half.blit(text, (193 - text.width()) / 2, 4);
    Image full = half.scaledUp(2);
    // The doubled picture is 58 rows high, so the paste leaves the last of the 59 rows as it was
    // created.
    Image out(386, 59);
    out.paste(full, 0, 0);
    return out;
}

} // namespace art
