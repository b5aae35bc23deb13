#pragma once
// The data files' and templates' parts of the program's context. Each is built for one call:
// the prompter, the main window and the launcher are the ones current at that call.

#include "app/context.h"
#include "files/document_defaults.h"
#include "files/document_files.h"
#include "files/staged_document.h"
#include "files/version_table.h"

namespace zb {

inline StagedDocument StagedDocumentOf(AppContext& ctx) {
    return {ctx.Doc, ctx.Stage, ctx.identity};
}

inline DocumentFiles DocumentFilesOf(AppContext& ctx) {
    return {StagedDocumentOf(ctx), ctx.document, ctx.settings, *ctx.prompter, *ctx.shellViews};
}

inline DocumentDefaults DocumentDefaultsOf(AppContext& ctx) {
    return {StagedDocumentOf(ctx), ctx.Rmg, ctx.fixedToday, ctx.folders};
}

inline VersionCheck VersionCheckOf(AppContext& ctx) {
    return {ctx.versions, ctx.settings, *ctx.prompter, ctx.folders, *ctx.launcher};
}

}  // namespace zb
