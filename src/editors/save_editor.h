#pragma once
// The developer save editor, `save_editor` (layouts/save_editor.json): the whole save file as text in
// a TextEdit, written back by the save button, with one backup copy of the save as last read, a
// restore from it, a reset of the text and a button that opens the data folder. It writes only what
// the save store's key-by-key check takes as it is, through the store's atomic write, so a broken edit
// never replaces the player's save.
//
// A developer screen of its own, which no screen opens: reached with --scene misc/save_editor (or a
// script's goto_scene), or by a change of screen in developer mode (register_save_editor).
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/controller.h"
#include "engine/data/value.h"
#include "state/save.h"

namespace eng {
struct CommandLine;
class TextureButton;
namespace ui {
class Label;
class RichTextLabel;
class TextEdit;
}  // namespace ui
}  // namespace eng

namespace orvane {

struct ScreenContext;

class SaveEditor : public eng::Controller {
public:
    static constexpr std::string_view PATH = "misc/save_editor";
    static constexpr std::string_view LAYOUT = "layouts/save_editor.json";
    static constexpr std::string_view SAVE_NAME = "save_data";
    static constexpr std::string_view BACKUP_SUFFIX = Save::BACKUP_SUFFIX;
    // Log lines.
    static constexpr std::string_view UPDATED_LINE = "Save file updated.";
    static constexpr std::string_view BACKUP_LINE = "New backup save file created.";
    static constexpr std::string_view NOT_A_VALUE_LINE =
        "Changes is incorrect or not applicable. Make sure you typed it correctly.";

    // The status line's type size, and the smallest it shrinks to before a long text is cut short.
    static constexpr int STATUS_FONT_SIZE = 14;
    static constexpr int STATUS_MIN_FONT_SIZE = 11;
    static constexpr const char* ELLIPSIS = "\u2026";

    explicit SaveEditor(const ScreenContext& context);

    // The save file's value as last read (null when there is none or it cannot be read).
    eng::Value backup_save;

    // Opens a folder in the system's file manager; tests replace it.
    std::function<bool(const std::string& folder_url)> open_folder;

    // Reads the save file again: the info text, backup_save and the text area.
    void refresh();

    void _on_save_pressed();
    void _on_backup_pressed();
    void _on_restore_pressed();
    void _on_reset_pressed();
    void _on_file_manager_pressed();
    void _on_close_pressed();

    void on_ready() override;

private:
    std::string backup_title() const;
    void set_status(const std::string& text, bool ok);

    const ScreenContext& context_;
    eng::ui::TextEdit* text_ = nullptr;
    eng::ui::RichTextLabel* info_ = nullptr;
    eng::ui::Label* status_ = nullptr;
};

// Registers the save editor's screen when developer screens are open to this run.
void register_save_editor(const ScreenContext& context, const eng::CommandLine& options);

}  // namespace orvane
