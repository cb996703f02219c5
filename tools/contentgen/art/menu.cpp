// Menu and start graphics: the field skins, frames, dialogs and boards of the menu screens,
// each laid out at the cells the menu code cuts from it. Sheets are composed at half size
// (all cell positions halved) and doubled when written.
#include "art/menu.h"
#include "art/draw.h"
#include "contentgen.h"

namespace art {

const UiStyle& uiNormal() {
    static const UiStyle s{kInk, kNavy[0], kNavy[1], kNavy[2], kNavy[3]};
    return s;
}
const UiStyle& uiFocused() {
    static const UiStyle s{kInk, kOrange[0], kOrange[1], kOrange[2], kGold[3]};
    return s;
}
const UiStyle& uiDisabled() {
    static const UiStyle s{kInk, kSlate[0], kSlate[1], kSlate[2], kSlate[3]};
    return s;
}
const UiStyle& uiPlain() {
    static const UiStyle s{kInk, kNight[1], kNight[2], kNight[2], kNight[3]};
    return s;
}
// The plainer sheet's focused row is as loud as the select field's: the same orange bar,
// with a softer glint, so the focus is found at a glance on the key set-up and filter list.
const UiStyle& uiPlainFocused() {
    static const UiStyle s{kInk, kOrange[0], kOrange[1], kOrange[2], kOrange[3]};
    return s;
}
const UiStyle& uiPlainRaised() {
    static const UiStyle s{kInk, kNight[2], kNight[3], kNight[3], kNavy[3]};
    return s;
}

TextStyle titleText() {
    return {kGold[3], kOrange[2], kInk};
}
TextStyle labelText() {
    return {kWhite, kGrey[3], kInk};
}

Image uiBar(int w, int h, const UiStyle& s) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Rgb c = y < h / 2 ? s.light : s.body;
            if (y == 1) c = s.glint;
            if (y == h - 2 || x == w - 2) c = s.dark;
            if (x == 1 && y > 0 && y < h - 2) c = s.glint;
            if (y == 0 || y == h - 1 || x == 0 || x == w - 1) c = s.rim;
            img.set(x, y, c);
        }
    const int cx[4] = {0, w - 1, 0, w - 1}, cy[4] = {0, 0, h - 1, h - 1}, dx[4] = {1, -1, 1, -1},
              dy[4] = {1, 1, -1, -1};
    for (int i = 0; i < 4; ++i) {
        img.set(cx[i], cy[i], kMagenta);
        img.set(cx[i] + dx[i], cy[i], kMagenta);
        img.set(cx[i], cy[i] + dy[i], kMagenta);
        img.set(cx[i] + dx[i], cy[i] + dy[i], s.rim);
    }
    return img;
}

Image uiPanel(int w, int h, int border, const UiStyle& f, Rgb inside) {
    Image img = uiBar(w, h, UiStyle{f.rim, f.dark, f.body, f.body, f.glint});
    // The inner field, sunk below the frame: dark rim at its top-left, light at its bottom-right.
    img.fillRect(border, border, w - 2 * border, h - 2 * border, inside);
    hline(img, border - 1, w - border, border - 1, f.dark);
    vline(img, border - 1, border - 1, h - border, f.dark);
    hline(img, border - 1, w - border, h - border, f.glint);
    vline(img, w - border, border - 1, h - border, f.glint);
    frameRect(img, border, border, w - 2 * border, h - 2 * border, f.rim);
    return img;
}

namespace {

// The small pointer shown at the left cap of a focused bar.
void bullet(Image& img, int x, int midY, Rgb c) {
    for (int k = 0; k < 3; ++k)
        vline(img, x + k, midY - 3 + k, midY + 2 - k, c);
}

// A bar for the field sheets: the focused look carries the pointer.
Image fieldBar(int w, int h, const UiStyle& s, bool pointer) {
    Image img = uiBar(w, h, s);
    if (pointer) bullet(img, 3, h / 2, kWhite);
    return img;
}

// The divider between a field's title and its value: the bar's middle with a notch.
Image separator(int h, const UiStyle& s) {
    Image img = uiBar(32, h, s).crop(8, 0, 16, h);
    vline(img, 7, 2, h - 3, s.dark);
    vline(img, 8, 2, h - 3, s.glint);
    img.set(7, 1, s.rim);
    img.set(8, h - 2, s.rim);
    return img;
}

// A value arrow, 13x12, pointing left (or right when mirrored), nudged `bob` pixels.
Image arrow(int bob, bool right, Rgb body, Rgb lit) {
    // clang-format off
    Image a = fromGrid({
        "......k",
        ".....kk",
        "....kyk",
        "...kyyk",
        "..kyYyk",
        ".kyYYyk",
        "..kyYyk",
        "...kyyk",
        "....kyk",
        ".....kk",
        "......k",
    }, {{'k', kInk}, {'y', body}, {'Y', lit}});
    // clang-format on
    Image img(13, 12);
    img.blit(a, 4 - bob, 0);
    return right ? img.mirrored() : img;
}

Image itemBox(const UiStyle& s) {
    Image img(12, 12, s.dark);
    hline(img, 1, 10, 10, s.glint);
    vline(img, 10, 1, 10, s.glint);
    frameRect(img, 0, 0, 12, 12, s.rim);
    return img;
}

// The 512x192 layout of a field skin: wide rows, separators, arrows, item box, narrow rows.
Image fieldSheet(const UiStyle& normal, const UiStyle& focused, Rgb arrowBody, Rgb arrowLit) {
    Image half(256, 96);
    half.paste(fieldBar(256, 16, normal, false), 0, 0);
    half.paste(fieldBar(256, 16, focused, true), 0, 16);
    half.paste(separator(16, normal), 0, 32);
    half.paste(separator(16, focused), 0, 48);
    const int bob[4] = {0, 1, 2, 1};
    for (int k = 0; k < 4; ++k) {
        half.paste(arrow(bob[k], false, arrowBody, arrowLit), 16 + 13 * k, 32);
        half.paste(arrow(bob[k], true, arrowBody, arrowLit), 16 + 13 * k, 44);
    }
    half.paste(itemBox(normal), 94, 44);
    half.paste(fieldBar(256, 16, normal, false), 0, 64);
    half.paste(fieldBar(256, 16, focused, true), 0, 80);
    return half.scaledUp(2);
}

Image sliderBar() {
    Image half(88, 16);
    // Bar: a tick at column 0, then the groove; the end cap is a tick alone.
    for (int x = 0; x < 16; ++x) {
        half.set(x, 2, kInk);
        half.set(x, 3, kSky[2]);
        half.set(x, 4, kInk);
    }
    auto tick = [&](int x) {
        vline(half, x, 0, 5, kInk);
        vline(half, x + 1, 0, 5, kWhite);
        half.set(x + 1, 0, kInk);
        half.set(x + 1, 5, kInk);
    };
    tick(0);
    tick(82);
    // Knob.
    // clang-format off
    half.blit(fromGrid({
        ".kk.",
        "kYyk",
        "kYyk",
        "kyqk",
        "kyqk",
        "kyqk",
        "kqqk",
        ".kk.",
    }, {{'k', kInk}, {'Y', kGold[3]}, {'y', kGold[2]}, {'q', kOrange[1]}}), 84, 0);
    // clang-format on
    // Digit tiles 0..10 below.
    for (int n = 0; n <= 10; ++n) {
        Image digits = textImage(Face::SMALL, std::to_string(n), labelText());
        half.blit(digits, 8 * n + (8 - digits.width()) / 2, 9);
    }
    return half.scaledUp(2);
}

Image playerSelectSheet() {
    Image half(256, 128);
    half.paste(fieldBar(256, 32, uiNormal(), false), 0, 0);
    half.paste(fieldBar(256, 32, uiFocused(), true), 0, 32);
    half.paste(separator(32, uiNormal()), 0, 64);
    half.paste(separator(32, uiFocused()), 0, 96);
    Image full = half.scaledUp(2);
    for (int k = 0; k < 4; ++k)
        full.paste(selectorRing(k), 32 + 78 * k, 128);
    for (int c = 0; c < 3; ++c)
        full.paste(playerSlotIcon(c), 32 + 34 * c, 206);
    return full;
}

Image dialogButtons() {
    Image half(40, 34);
    half.paste(uiBar(40, 17, uiNormal()), 0, 0);
    half.paste(uiBar(40, 17, uiFocused()), 0, 17);
    return half.scaledUp(2);
}

Image tournamentRows() {
    Image half(290, 80);
    auto row = [&](const UiStyle& s, int y) {
        half.paste(uiBar(250, 32, s), 0, y);
        half.paste(uiBar(40, 32, s), 250, y);
    };
    row(uiNormal(), 0);
    row(uiFocused(), 32);
    half.paste(uiBar(186, 16, uiPlainRaised()), 0, 64);
    Image full = half.scaledUp(2);
    full.paste(bonusMarker(0), 372, 128);
    full.paste(bonusMarker(1), 410, 128);
    return full;
}

Image teamPanel() {
    Image half(229, 128);
    half.paste(uiPanel(208, 128, 4, uiNormal(), kNight[1]), 0, 0);
    for (int t = 0; t < 4; ++t) {
        int x0 = 10 + 48 * t;
        Image col = uiPanel(44, 92, 2, uiPlain(), kNavy[0]);
        half.blit(col, x0, 14);
        Image label = textImage(Face::SMALL, "TEAM " + std::to_string(t + 1), labelText());
        half.blit(label, x0 + (44 - label.width()) / 2, 6);
    }
    Image full = half.scaledUp(2);
    for (int f = 0; f < 4; ++f)
        full.paste(randomSkinIcon(f), 416, 32 * f);
    return full;
}

Image readyPanel() {
    Image half(81, 48);
    half.paste(uiPanel(64, 48, 3, uiNormal(), kNight[1]), 0, 0);
    Image full = half.scaledUp(2);
    for (int k = 0; k < 3; ++k)
        full.paste(readyMark(k), 128, 32 * k);
    return full;
}

// The bonus wheel: a title banner over a disc whose track carries the nineteen prizes.
Image bonusWheel() {
    Image half(176, 192);
    const int cx = 88, cy = 113;
    roundEllipse(half, cx, cy, 84, 78, kInk);
    roundEllipse(half, cx, cy, 82, 76, kNavy[1]);
    roundEllipse(half, cx, cy, 78, 72, kNavy[2]);
    // The track, in alternating wedges.
    for (int y = cy - 76; y <= cy + 76; ++y)
        for (int x = cx - 82; x <= cx + 82; ++x) {
            double dx = (x - cx) / 65.0, dy = (y - cy) / 60.0;
            double r = std::sqrt(dx * dx + dy * dy);
            if (r > 0.8 && r < 1.2) {
                double a = std::atan2(y - cy, x - cx) + 3.14159265 / 19;
                int wedge = static_cast<int>(std::floor(a / (2 * 3.14159265 / 19)) + 19) % 2;
                half.set(x, y, wedge ? kNavy[0] : kNight[2]);
            } else if (r >= 1.2 && r < 1.26) {
                half.set(x, y, kGold[2]);
            } else if (r > 0.74 && r <= 0.8) {
                half.set(x, y, kGold[2]);
            }
        }
    roundEllipse(half, cx, cy, 40, 34, kInk);
    roundEllipse(half, cx, cy, 39, 33, kNight[1]);
    // Rays from the hub.
    for (int k = 0; k < 12; ++k) {
        double a = k * 3.14159265 / 6;
        line(half, cx + static_cast<int>(14 * std::cos(a)), cy + static_cast<int>(12 * std::sin(a)),
             cx + static_cast<int>(36 * std::cos(a)), cy + static_cast<int>(30 * std::sin(a)), kNight[2]);
    }
    // Title banner.
    Image title = textImage(Face::LARGE, "BONUS", titleText()).scaledUp(2);
    Image banner = uiBar(title.width() + 16, 26, uiFocused());
    half.blit(banner, cx - banner.width() / 2, 4);
    half.blit(title, cx - title.width() / 2, 7);
    return half.scaledUp(2);
}

Image ipField() {
    return uiBar(16, 16, uiPlain()).scaledUp(2);
}

void put(Output& out, const std::string& file, const Image& img) {
    out.write("gfx/packs/Classic/menu/" + file, img.pngBytes());
}

} // namespace
} // namespace art

void generateMenuArt(Output& out) {
    using namespace art;
    put(out, "menu_background.png", menuBackdrop());
    put(out, "menu_rvk.png", titleLogo());
    put(out, "menu_version.png", versionBadge());
    put(out, "splash_logo.png", splashLogo());
    put(out, "splash_credits.png", splashCredits());

    put(out, "menu_shade.png", Image(640, 480, kPureBlack));
    put(out, "scoreboard.png", scoreboardTitle());
    put(out, "menu_slider_bar.png", sliderBar());
    put(out, "menu_plain_field.png", fieldSheet(uiPlain(), uiPlainFocused(), kGrey[3], kWhite));
    put(out, "menu_player_select.png", playerSelectSheet());
    put(out, "menu_dialog.png", uiPanel(256, 240, 8, uiNormal(), kNight[1]).scaledUp(2));
    put(out, "menu_map_filter.png", mapFilterSheet());
    put(out, "menu_mode_small.png", modeIconsSmall());
    put(out, "menu_mode_large.png", modeIconsLarge());
    put(out, "dialog.png", uiPanel(96, 64, 5, uiNormal(), kNight[1]).scaledUp(2));
    put(out, "dialog_button.png", dialogButtons());
    put(out, "tournament_background.png", tournamentRows());
    put(out, "tournament_powerup_splash.png", bonusWheel());
    put(out, "player_select_background.png", teamPanel());
    put(out, "player_select_ready.png", readyPanel());
    put(out, "menu_ipfield.png", ipField());
    put(out, "menu_selectfield.png", fieldSheet(uiNormal(), uiFocused(), kGold[2], kGold[3]));
    put(out, "menu_selectfield_disabled.png", fieldSheet(uiDisabled(), uiDisabled(), kGrey[2], kGrey[3]));
    put(out, "menu_map_flags.png", mapFlagIcons());
    put(out, "tour_markers.png", tourMarkers());
    put(out, "menu_boxed_numbers.png", boxedNumbers());
    put(out, "menu_platform_arrows.png", platformArrows());
    put(out, "menu_warp_preview.png", warpMarks(16));
    put(out, "menu_warp_thumbnail.png", warpMarks(8));
}
