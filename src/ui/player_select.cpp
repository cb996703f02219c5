#include "ui/player_select.h"

#include "ui/basic_widgets.h"

MI_PlayerSelect::MI_PlayerSelect(gfxSprite* sprite, int16_t x, int16_t y, const char* label, int16_t width,
                                 int16_t indent)
    : UI_Control(x, y), sprite(sprite), label(label), width(width), indent(indent),
      selectedplayer(0), playerx{}, selector(nullptr) {}

MI_PlayerSelect::~MI_PlayerSelect() {
    delete selector;
}

void MI_PlayerSelect::SetImagePosition() {}

void MI_PlayerSelect::Update() {}

void MI_PlayerSelect::Draw() {}

MenuCodeEnum MI_PlayerSelect::SendInput(CPlayerInput*) {
    return MENU_CODE_NONE;
}

MenuCodeEnum MI_PlayerSelect::Modify(bool) {
    return MENU_CODE_NONE;
}

MI_TeamSelect::MI_TeamSelect(gfxSprite* sprite, int16_t x, int16_t y)
    : UI_Control(x, y), background(nullptr), sprite(sprite), teamids{}, teamcounts{}, numteams(0),
      animationtimer(0), animationframe(0), randomframe(0), ready{}, allready(false) {}

MI_TeamSelect::~MI_TeamSelect() {
    delete background;
}

void MI_TeamSelect::Reset() {}

int16_t MI_TeamSelect::OrganizeTeams() {
    return 0;
}

int16_t MI_TeamSelect::GetTeam(int16_t) {
    return 0;
}

void MI_TeamSelect::FindNewTeam(int16_t, int16_t) {}

void MI_TeamSelect::Update() {}

void MI_TeamSelect::Draw() {}

MenuCodeEnum MI_TeamSelect::SendInput(CPlayerInput*) {
    return MENU_CODE_NONE;
}

MenuCodeEnum MI_TeamSelect::Modify(bool) {
    return MENU_CODE_NONE;
}
