/*
 * Supplies a QtToneOutput as the system's tone output.
 */
#include "features/qt/system_tone_output.h"

#include "features/qt/qt_tone_output.h"

namespace zb {

std::unique_ptr<ToneOutput> MakeSystemToneOutput() { return std::make_unique<QtToneOutput>(); }

}  // namespace zb
