#include "engine/platform/lazy_library.h"

#include <dlfcn.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/core/log.h"

namespace eng {
namespace {

struct Library {
    std::atomic<bool> asked{false};  // someone has started opening it
    std::once_flag opened;
    void* handle = nullptr;
    std::string error;  // why dlopen failed
    std::once_flag reported;
};

struct Libraries {
    std::mutex mutex;                          // guards the map only, never held while a library opens
    std::map<std::string, Library> by_soname;  // nodes stay put, so references outlive the lock
    std::vector<std::thread> ahead;            // workers opening libraries ahead, joined at exit

    ~Libraries() {
        for (std::thread& t : ahead) t.join();
    }

    Library& of(const char* soname) {
        std::lock_guard lock(mutex);
        return by_soname[soname];
    }
};

Libraries& libraries() {
    static Libraries all;
    return all;
}

// Opens the library once; a second caller (the worker or the first use) waits for the first. Each
// library has its own flag, so a library's start-up code may still open another one.
Library& opened(const char* soname) {
    Library& lib = libraries().of(soname);
    lib.asked = true;
    std::call_once(lib.opened, [&] {
        lib.handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
        if (!lib.handle) {
            const char* why = dlerror();
            lib.error = why ? why : "unknown error";
        }
    });
    return lib;
}

}  // namespace

void* lazy_symbol(const char* soname, const char* name, const char* what, bool quiet) {
    Library& lib = opened(soname);
    if (!lib.handle) {
        std::call_once(lib.reported, [&] {
            const std::string line = std::string("cannot open ") + soname + " (" + lib.error + "): " + what;
            quiet ? log_warning(line) : log_error(line);
        });
        return nullptr;
    }
    void* s = dlsym(lib.handle, name);
    if (!s) log_error(std::string(soname) + " has no " + name + ": " + what);
    return s;
}

void* opened_symbol(const char* soname, const char* name) {
    if (!libraries().of(soname).asked) return nullptr;
    Library& lib = opened(soname);
    return lib.handle ? dlsym(lib.handle, name) : nullptr;
}

void open_libraries_ahead(std::initializer_list<const char*> sonames) {
    Libraries& all = libraries();
    std::vector<const char*> names(sonames);
    for (const char* soname : names) all.of(soname).asked = true;  // on its way, so a quit waits for it
    std::lock_guard lock(all.mutex);
    try {
        all.ahead.emplace_back([names] {
            for (const char* soname : names) opened(soname);
        });
    } catch (const std::system_error&) {
        // No thread to spare: each library opens on its first use instead.
    }
}

}  // namespace eng
