#pragma once

// Choosers that look like a select field but step through a catalogue of the data
// directory: the catalogue's current entry is the setting, so none of them writes one.

#include "ui/ui_control.h"

#include <cstdint>
#include <string>

class gfxSprite;
class MI_Image;
class SimpleFileList;

// Shows the current entry's file name without directory and extension.
class MI_AnnouncerField : public UI_Control {
  public:
    MI_AnnouncerField(gfxSprite* sprite, int16_t x, int16_t y, const char* title, int16_t width,
                      int16_t indent, SimpleFileList* list);
    ~MI_AnnouncerField() override;

    void Update() override;
    void Draw() override;
    MenuCodeEnum SendInput(CPlayerInput* playerInput) override;
    MenuCodeEnum Modify(bool modify) override;

    // The shown name from the list's current entry.
    void UpdateName();

    gfxSprite* sprite; // borrowed
    const char* title; // not copied: the screens pass literals
    int16_t width;
    int16_t indent;
    char name[256];
    MI_Image* leftarrow; // owned
    MI_Image* rightarrow;
    SimpleFileList* list; // borrowed
};

// An announcer field that answers `code` whenever a key changed the current entry.
class MI_PacksField : public MI_AnnouncerField {
  public:
    MI_PacksField(gfxSprite* sprite, int16_t x, int16_t y, const char* title, int16_t width, int16_t indent,
                  SimpleFileList* list, MenuCodeEnum code);
    ~MI_PacksField() override;

    MenuCodeEnum SendInput(CPlayerInput* playerInput) override;

    MenuCodeEnum code;
};

// Steps through the music packs of `musiclist` and restarts the menu music from the new
// pack at once.
class MI_PlaylistField : public UI_Control {
  public:
    MI_PlaylistField(gfxSprite* sprite, int16_t x, int16_t y, const char* title, int16_t width,
                     int16_t indent);
    ~MI_PlaylistField() override;

    void Update() override;
    void Draw() override;
    MenuCodeEnum SendInput(CPlayerInput* playerInput) override;
    MenuCodeEnum Modify(bool modify) override;

    gfxSprite* sprite; // borrowed
    const char* title;
    int16_t width;
    int16_t indent;
    MI_Image* leftarrow; // owned
    MI_Image* rightarrow;
};

// Edits an address of twelve digits in four groups of three; each change points
// game_values.hostaddress at the field's own text. No screen uses it.
class MI_IPField : public UI_Control {
  public:
    MI_IPField(gfxSprite* sprite, int16_t x, int16_t y);
    ~MI_IPField() override;

    void Draw() override;
    MenuCodeEnum SendInput(CPlayerInput* playerInput) override;
    MenuCodeEnum Modify(bool modify) override;

    gfxSprite* sprite; // borrowed
    int16_t values[12];
    int16_t selectedDigit;
    char address[16];

  private:
    // The digits as "ddd.ddd.ddd.ddd" into `address`.
    void FormatAddress();
    // The address as shown: each group without its leading zeros.
    std::string ShownAddress() const;
};
