// A host that links nothing of ours: it loads the library by name, twice, as a plug-in system would.

#include <dlfcn.h>

#include <cstdio>

int main(int, char** argv) {
    for (int round = 0; round < 2; ++round) {
        void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
        void* marker = library ? dlsym(library, "BELMONDE_ARKIVORE_KXB2_INTERNAL_QORVisualization") : nullptr;
        void* getManager = marker ? dlsym(library, "_ZN13QORVisManager13GetVisManagerEv") : nullptr;
        if (!getManager || !reinterpret_cast<void* (*)()>(getManager)() || dlclose(library) != 0) {
            const char* reason = dlerror();
            std::fprintf(stderr, "%s\n", reason ? reason : "There is no manager.");
            return 1;
        }
    }
}
