/*
 * Ties the link buttons to the addresses Save holds and decides which addresses may be opened. A
 * press hands the stored address to the shell's open_link, which puts it through is_safe_link
 * before the browser is called. Nothing is checked while the buttons are bound, so a refused
 * address shows only at the press.
 */
#include "shell/link_bar.h"

#include <cctype>
#include <string_view>

#include "engine/ui/texture_button.h"
#include "shell/shell_calls.h"
#include "state/save.h"

namespace orvane {

namespace {

constexpr size_t MAX_LINK_LENGTH = 2048;

bool starts_with_ci(const std::string& s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

bool is_safe_link(const std::string& address, std::string* why) {
    auto no = [why](std::string reason) {
        if (why) *why = std::move(reason);
        return false;
    };
    if (address.empty()) return no("the address is empty");
    if (address.size() > MAX_LINK_LENGTH)
        return no("the address is longer than " + std::to_string(MAX_LINK_LENGTH));
    // Read as unsigned, so bytes from 0x80 up do not fall under the control character test.
    for (unsigned char c : address) {
        if (c <= 0x20 || c == 0x7f) return no("the address holds a space or a control character");
        // Characters a command line would act on are refused outright; a real address can carry
        // them percent-encoded.
        if (std::string_view("`$;|&<>\\\"'(){}^").find(char(c)) != std::string_view::npos)
            return no("the address holds a character a shell would act on");
    }
    size_t rest = 0;
    if (starts_with_ci(address, "https://"))
        rest = 8;
    else if (starts_with_ci(address, "http://"))
        rest = 7;
    else
        return no("only http and https addresses are opened");
    if (rest >= address.size() || address[rest] == '/' || address[rest] == '?' || address[rest] == '#')
        return no("the address names no host");
    return true;
}

void LinkBar::on_ready() {
    const std::pair<const char*, std::string> links[] = {{"Links/Patreon", save_.link_patreon},
                                                         {"Links/Discord", save_.link_discord},
                                                         {"Links/Itch", save_.link_itch},
                                                         {"Links/X", save_.link_twitter}};
    for (const auto& [path, address] : links) {
        auto* button = get<eng::TextureButton>(path);
        // A layout that lacks one of the buttons still gets the others bound.
        if (!button) continue;
        // The address held now is the one the button keeps.
        button->pressed.connect(root(), [this, address = address] { shell_.open_link(address); });
    }
}

}  // namespace orvane
