#pragma once
// The link bar external_links (layouts/external_links.json): four buttons under Links that open the
// game's outside pages, each bound when the bar is built to an address held by Save.
#include <string>

#include "engine/core/controller.h"

namespace orvane {

class Save;
class ShellCalls;

// True when address is an http or https address with a host, without spaces, control characters
// or characters a shell would act on (` $ ; | & < > \ " ' ( ) { } ^), and not absurdly long;
// otherwise false with the reason in *why.
bool is_safe_link(const std::string& address, std::string* why = nullptr);

class LinkBar : public eng::Controller {
public:
    LinkBar(const Save& save, ShellCalls& shell) : save_(save), shell_(shell) {}
    void on_ready() override;

private:
    const Save& save_;
    ShellCalls& shell_;
};

}  // namespace orvane
