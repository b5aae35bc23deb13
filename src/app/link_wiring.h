#pragma once
// The radio link's parts of the program's context.

#include "app/context.h"
#include "link/link_context.h"
#include "link/port_dialog_context.h"

namespace zb {

// The conversations' context: a copy refers to ctx's members and sees each later replacement
// of its outside world.
inline LinkContext LinkContextOf(AppContext& ctx) {
    return LinkContext{
        .state = ctx.link,
        .groupWrite = ctx.groupWrite,
        .line = ctx.line,
        .ports = ctx.ports,
        .timers = ctx.timers,
        .prompter = ctx.prompter,
        .linkViews = ctx.linkViews,
        .shellViews = ctx.shellViews,
        .launcher = ctx.launcher,
        .settings = ctx.settings,
        .identity = ctx.identity,
        .doc = ctx.Doc,
        .image = ctx.Image,
        .rmg = ctx.Rmg,
        .document = ctx.document,
        .versions = ctx.versions,
        .folders = ctx.folders,
    };
}

inline PortDialogContext PortDialogContextOf(AppContext& ctx) {
    return PortDialogContext{
        .settings = ctx.settings,
        .prompter = ctx.prompter,
        .ports = ctx.ports,
        .line = ctx.line,
        .timers = ctx.timers,
        .state = ctx.link,
        .identity = ctx.identity,
    };
}

}  // namespace zb
