#include "engine/platform/lazy_library.h"

#include <dlfcn.h>

#include <map>
#include <mutex>
#include <string>

#include "engine/log.h"

namespace eng {

void* lazy_symbol(const char* soname, const char* name, const char* what, bool quiet) {
    static std::recursive_mutex mutex;  // a library's start-up code may call back into these functions
    static std::map<std::string, void*> handles;
    std::lock_guard lock(mutex);
    auto it = handles.find(soname);
    if (it == handles.end()) {
        void* h = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
        if (!h) {
            const char* why = dlerror();
            const std::string line =
                std::string("cannot open ") + soname + " (" + (why ? why : "unknown error") + "): " + what;
            quiet ? log_warning(line) : log_error(line);
        }
        it = handles.emplace(soname, h).first;
    }
    if (!it->second) return nullptr;
    void* s = dlsym(it->second, name);
    if (!s) log_error(std::string(soname) + " has no " + name + ": " + what);
    return s;
}

}  // namespace eng
