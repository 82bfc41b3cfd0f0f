/*
 * Shows the save file as editable text and writes it back, with a backup beside it. Once the
 * screen is ready it looks up its widgets, connects the buttons and reads the file into both
 * backup_save and the text area. Save and restore follow one path: get a value, check it, write
 * it, then read the file again so that memory and text match the disk. Backup and reset work from
 * backup_save, not from the edited text. Each outcome of these four buttons goes to the status
 * line.
 */
#include "editors/save_editor.h"

#include <vector>

#include "editors/inventory_editor.h"
#include "editors/save_editor_rules.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/data/serialize.h"
#include "engine/platform/open_url.h"
#include "engine/ui/label.h"
#include "engine/ui/text_edit.h"
#include "engine/ui/texture_button.h"
#include "shell/screen_context.h"
#include "state/globals.h"
#include "state/save.h"

namespace orvane {

namespace {

eng::Color color_of(const char* hex) {
    eng::Color c{1, 1, 1, 1};
    eng::Color::from_hex(hex, c);
    return c;
}

}  // namespace

void register_save_editor(const ScreenContext& context, const eng::CommandLine& options) {
    if (!developer_screens_open(context.globals, options, SaveEditor::PATH)) return;
    // The factory keeps a reference to context and runs later, when the screen is opened, so
    // context must outlive the registration.
    context.tree.register_scene(std::string(SaveEditor::PATH), std::string(SaveEditor::LAYOUT),
                                [&context] { return std::make_unique<SaveEditor>(context); });
}

SaveEditor::SaveEditor(const ScreenContext& context) : context_(context) {
    // Set in the constructor and left alone by on_ready, so a replacement assigned after
    // construction stays in force.
    open_folder = [](const std::string& url) {
        std::string why;
        if (eng::open_url(url, &why)) return true;
        eng::log_warning("save editor: the system could not open the data folder: " + why);
        return false;
    };
}

void SaveEditor::on_ready() {
    text_ = get<eng::ui::TextEdit>("Text");
    info_ = get<eng::ui::RichTextLabel>("Info");
    status_ = get<eng::ui::Label>("Status");
    const std::pair<const char*, void (SaveEditor::*)()> buttons[] = {
        {"Buttons/Save", &SaveEditor::_on_save_pressed},
        {"Buttons/Backup", &SaveEditor::_on_backup_pressed},
        {"Buttons/Restore", &SaveEditor::_on_restore_pressed},
        {"Buttons/Reset", &SaveEditor::_on_reset_pressed},
        {"Buttons/FileManager", &SaveEditor::_on_file_manager_pressed},
        {"Close", &SaveEditor::_on_close_pressed}};
    // A button the layout lacks is skipped. The handler is copied into the lambda because the
    // table is gone once on_ready returns.
    for (const auto& [path, handler] : buttons)
        if (auto* b = get<eng::TextureButton>(path))
            b->pressed.connect(root(), [this, h = handler] { (this->*h)(); });
    set_status("", true);
    refresh();
}

std::string SaveEditor::backup_title() const {
    return context_.save.save_name + std::string(BACKUP_SUFFIX);
}

void SaveEditor::set_status(const std::string& text, bool ok) {
    if (!status_) return;
    status_->set_font_color(color_of(ok ? "#67ffb1" : "#ff6b6b"));
    // Back to full size first: an earlier long text may have left the label at a smaller one.
    status_->set_font_size(STATUS_FONT_SIZE);
    status_->set_text(text);
    // A long reason (a record without one valid key names all seventeen) stays inside the status
    // frame: smaller type first, then the end cut off; the log keeps the whole text.
    const auto fits = [this] {
        const eng::Vec2 used = status_->content_size();
        return used.x <= status_->size().x && used.y <= status_->size().y;
    };
    for (int size = STATUS_FONT_SIZE - 1; !fits() && size >= STATUS_MIN_FONT_SIZE; --size)
        status_->set_font_size(size);
    if (fits()) return;
    eng::log_info("save editor: " + text);
    // The longest run of whole words that fits with the ellipsis after it.
    std::vector<size_t> ends;
    // Each entry is the offset of a space, so cutting there ends on a whole word. The full text
    // has no entry, as it is already known not to fit.
    for (size_t i = text.find(' '); i != std::string::npos; i = text.find(' ', i + 1)) ends.push_back(i);
    // lo is the number of words known to fit, hi the most that still might. With six words there
    // are 5 ends: mid is 3, and if that fits, 4 is tried next; if 4 is too long, hi drops to 3 and
    // the search stops.
    size_t lo = 0, hi = ends.size();
    while (lo < hi) {
        // Rounded up, so mid is at least 1 and ends[mid - 1] stays in range; rounded down, lo = 0
        // with hi = 1 would give mid 0.
        const size_t mid = (lo + hi + 1) / 2;
        status_->set_text(text.substr(0, ends[mid - 1]) + ELLIPSIS);
        if (fits())
            lo = mid;
        else
            hi = mid - 1;
    }
    // Set once more, because the last probe may have been one that did not fit. When not even the
    // first word fits, or the text has no space, the ellipsis stands alone.
    status_->set_text(lo > 0 ? text.substr(0, ends[lo - 1]) + ELLIPSIS : std::string(ELLIPSIS));
}

void SaveEditor::refresh() {
    // This changes the shared save store, and the other methods here take the name from it,
    // backup_title() included. It has to be set before the path is asked for.
    context_.save.save_name = std::string(SAVE_NAME);
    const std::string path = context_.save.get_save_path();
    if (info_) info_->set_text("Save path: " + path + "[p]Last updated: " + utc_stamp(modified_time(path)));
    backup_save = context_.save._game_load(context_.save.save_name);
    // Replaces whatever was typed, which is why the save and restore handlers call refresh only
    // after a successful write; a refused edit stays in the text area to be corrected.
    if (text_) text_->set_text(save_text_of(backup_save));
}

void SaveEditor::_on_save_pressed() {
    if (!text_) return;
    std::string why;
    const std::optional<eng::Value> value = eng::from_json(text_->text(), &why);
    if (!value) {
        eng::log_error(std::string(NOT_A_VALUE_LINE));
        set_status("Not written: the text is not valid (" + why + ").", false);
        return;
    }
    // Text can parse and still be no save, such as a bare number or a list; that is refused here,
    // before anything is written.
    if (!check_save_value(*value, &why)) {
        eng::log_error("save editor: not written, " + why);
        set_status("Not written: " + why + ". The save file is unchanged.", false);
        return;
    }
    if (!context_.save._game_save(context_.save.save_name, *value)) {
        set_status("The save file could not be written; it is unchanged.", false);
        return;
    }
    eng::log_info(std::string(UPDATED_LINE));
    // From here on backup_save holds the new content, so a backup of the former save has to be
    // made before saving.
    refresh();
    set_status("Save file updated.", true);
}

void SaveEditor::_on_backup_pressed() {
    // An empty read (no save file, or one that cannot be read) would only wipe the older backup.
    if (backup_save.is_null()) {
        eng::log_warning("save editor: there is no readable save file to back up; the old backup is kept");
        set_status("Nothing to back up: no readable save file. The old backup is kept.", false);
        return;
    }
    // Writes the value as last read from the file; edits not yet saved are not part of the backup.
    if (!context_.save._game_save(backup_title(), backup_save)) {
        set_status("The backup could not be written; the old one is unchanged.", false);
        return;
    }
    eng::log_info(std::string(BACKUP_LINE));
    set_status("New backup created: " + backup_title() + context_.save.save_format, true);
}

void SaveEditor::_on_restore_pressed() {
    const std::string title = backup_title();
    if (!context_.save.exists(title)) {
        eng::log_error("Failed to restore save file, " + title + context_.save.save_format + " not found.");
        set_status("No backup to restore: " + title + context_.save.save_format + " not found.", false);
        return;
    }
    const eng::Value value = context_.save._game_load(title);
    std::string why;
    // The backup passes the same check as typed text. One that cannot be read loads as null, which
    // is no map and is refused here too.
    if (!check_save_value(value, &why)) {
        eng::log_error("save editor: the backup is not restored, " + why);
        set_status("Backup not restored: " + why + ". The save file is unchanged.", false);
        return;
    }
    if (!context_.save._game_save(context_.save.save_name, value)) {
        set_status("The save file could not be written; it is unchanged.", false);
        return;
    }
    eng::log_info(std::string(UPDATED_LINE));
    refresh();
    set_status("Save file restored from the backup.", true);
}

void SaveEditor::_on_reset_pressed() {
    // Taken from memory without reading the disk, so a change made to the file by another program
    // since the last refresh does not show.
    if (text_) text_->set_text(save_text_of(backup_save));
    set_status("Edits dropped.", true);
}

void SaveEditor::_on_file_manager_pressed() {
    // Calling an empty std::function would throw, hence the test. The result is not used: the
    // default opener logs its own failure and the status line stays as it was.
    if (open_folder) open_folder(folder_url(context_.save.data_dir()));
}

void SaveEditor::_on_close_pressed() {
    // A copy: the change of screen rewrites previous_scene while it reads the path.
    const std::string back = context_.globals.previous_scene;
    // Falls back to the menu when there is no previous screen, when it is this editor itself,
    // which would only open again, or when its path is not registered.
    const bool can_return = !back.empty() && back != PATH && context_.tree.scene_exists(back);
    context_.globals.change_scene(can_return ? std::string_view(back) : Globals::path_menu);
}

}  // namespace orvane
