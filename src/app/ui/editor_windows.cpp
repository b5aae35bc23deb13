/*
 * Registers a maker for each editor window with the main window's factory, each under its key.
 * Every maker builds its window from the shared AppContext, most of them through a channel or
 * feature context derived from it. Only the channel table also registers a committer, so an edit
 * still open in that table is committed before a write.
 */
#include "app/ui/editor_windows.h"

#include "app/channels_wiring.h"
#include "app/context.h"
#include "app/features_wiring.h"
#include "app/main_commands.h"
#include "app/ui/child_window_factory.h"
#include "channels/ui/channel_table_window.h"
#include "channels/ui/frm_reset_mode.h"
#include "channels/ui/scan_info_window.h"
#include "features/ui/frm_dtmf.h"
#include "features/ui/frm_emb_msg.h"
#include "features/ui/frm_fleet_sync.h"
#include "features/ui/frm_key_assignm.h"
#include "features/ui/option_features_window.h"
#include "features/ui/roger_beep_window.h"
#include "testmode/ui/frm_test_fre.h"

namespace zb::ui {

void RegisterEditorWindows(ChildWindowFactory& factory) {
    factory.Register(
        kChannelTableKey, [](AppContext& c) { return new frmCommChInfo(ChannelWindowContextOf(c)); },
        [](QWidget* w) {
            // The cast keeps the committer to channel tables; a window of any other type is left
            // alone.
            if (auto* table = qobject_cast<frmCommChInfo*>(w)) table->CommitPendingEdit();
        });
    factory.Register(kOptFeaturesKey, [](AppContext& c) {
        return CreateOptionFeaturesWindow(FeatureWindowContextOf(c));
    });
    factory.Register(kToneTipsKey, [](AppContext& c) {
        return CreateRogerBeepWindow(FeatureWindowContextOf(c), c.channelViews);
    });
    // These windows take the document and settings directly instead of a derived context.
    factory.Register(kScanInfoKey, [](AppContext& c) { return new FrmScanInfo(c.Doc, c.settings); });
    factory.Register(kResetModeKey,
                     [](AppContext& c) { return new FrmResetMode(c.Doc, c.settings, c.prompter); });
    factory.Register(kEmbMsgKey, [](AppContext& c) { return new FrmEmbMsg(FeatureWindowContextOf(c)); });
    factory.Register(kKeyAssignmKey, [](AppContext& c) { return new FrmKeyAssignm(FeatureWindowContextOf(c)); });
    factory.Register(kDtmfKey, [](AppContext& c) { return new FrmDTMF(FeatureWindowContextOf(c)); });
    factory.Register(kFleetSyncKey, [](AppContext& c) { return new FrmFleetSync(FeatureWindowContextOf(c)); });
    factory.Register(kTestFreKey, [](AppContext& c) {
        // The prompter is dereferenced here, so it must be set before this window is made.
        return new FrmTestFre(c.settings, *c.prompter, c.Doc);
    });
}

}  // namespace zb::ui
