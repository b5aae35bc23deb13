/*
 * Runs the program's start-up steps in a fixed order. It settles the program and base folders
 * (values in the options override detection), loads the version table, and picks the settings
 * file. It then loads the settings with the system language and resets the document and test-mode
 * state. The settings path must be chosen before LoadSettings, which reads settingsPath.
 */
#include "app/startup.h"

#include <filesystem>

#include "app/context.h"
#include "app/document_lifecycle.h"
#include "app/files_wiring.h"
#include "app/folders.h"
#include "app/settings_file.h"
#include "app/system_locale.h"
#include "base/platform_paths.h"
#include "files/templates.h"
#include "files/version_table.h"
#include "testmode/testmode_engine.h"

namespace zb {

void RunStartup(AppContext& ctx, const StartupOptions& options) {
    Folders& f = ctx.folders;
    // The base folder is derived from the program folder, so the program folder must be settled
    // first.
    f.programFolder = options.programFolder.empty() ? ExecutableFolder() : options.programFolder;
    f.baseFolder = options.baseFolder.empty() ? BaseFolderOf(f.programFolder) : options.baseFolder;

    f.executableName = ExecutableFileName();

    LoadVersionTable(ctx.versions, ctx.folders);
    ctx.settings.MultiWriteEnabled = 0;

    const std::string userConfig =
        options.userConfigFolder.empty() ? UserConfigFolder() : options.userConfigFolder;
    if (ctx.settings.readOnly) {
        // Nothing is probed, created or copied: the user's own copy when there is one, else the
        // installed file (read only, never written).
        const auto own = std::filesystem::path(userConfig) / "mysetup.ini";
        std::error_code ec;
        ctx.settings.settingsPath = !userConfig.empty() && std::filesystem::exists(own, ec)
                                        ? own.string()
                                        : (std::filesystem::path(f.baseFolder) / "language" / "mysetup.ini").string();
    } else {
        // When the settings may be written, ChooseSettingsPath may probe the installed file and
        // copy it into the user's folder.
        ctx.settings.settingsPath = ChooseSettingsPath(f.baseFolder, userConfig);
    }
    // A system language given in the options takes precedence over the one detected from the
    // system.
    LoadSettings(ctx, options.systemLanguage.value_or(DetectSystemLanguage()));
    ResetDocumentState(ctx);
    StartupInit(DocumentDefaultsOf(ctx));
    ApplyTestModeStartValues(ctx.testMode);
}

}  // namespace zb
