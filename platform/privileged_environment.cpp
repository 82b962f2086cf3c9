#include "platform/privileged_environment.h"

#include <cstdlib>
#include <sys/auxv.h>

namespace platform {

bool runs_with_raised_rights() {
    return ::getauxval(AT_SECURE) != 0;
}

const std::vector<std::string>& code_loading_variables() {
    static const std::vector<std::string> names{
        "QT_PLUGIN_PATH",
        "QT_QPA_PLATFORM_PLUGIN_PATH",
        "QT_QPA_PLATFORMTHEME",
        "QT_QPA_GENERIC_PLUGINS",
        "QML_IMPORT_PATH",
        "QML2_IMPORT_PATH",
        "QT_QUICK_CONTROLS_STYLE_PATH",
        "QT_XCB_GL_INTEGRATION",
        "GTK_MODULES",
        "GTK3_MODULES",
        "GTK_PATH",
        "GTK_EXE_PREFIX",
        "GIO_EXTRA_MODULES",
        "GIO_MODULE_DIR",
        "GDK_PIXBUF_MODULE_FILE",
        "GDK_PIXBUF_MODULEDIR",
        "OPENSSL_CONF",
        "OPENSSL_MODULES",
        "OPENSSL_ENGINES",
        "LIBGL_DRIVERS_PATH",
        "GBM_BACKENDS_PATH",
        "__EGL_VENDOR_LIBRARY_DIRS",
        "__EGL_VENDOR_LIBRARY_FILENAMES",
        "VK_ICD_FILENAMES",
        "VK_DRIVER_FILES",
        "VK_LAYER_PATH",
        "VK_ADD_LAYER_PATH",
        "VK_INSTANCE_LAYERS",
    };
    return names;
}

std::vector<std::string> drop_code_loading_variables() {
    std::vector<std::string> dropped;
    if (!runs_with_raised_rights()) {
        return dropped;
    }
    for (const std::string& name : code_loading_variables()) {
        if (std::getenv(name.c_str()) != nullptr) {
            ::unsetenv(name.c_str());
            dropped.push_back(name);
        }
    }
    return dropped;
}

} // namespace platform
