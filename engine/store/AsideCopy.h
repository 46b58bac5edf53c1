#pragma once

#include "engine/store/PreferenceStore.h"

#include <string>
#include <string_view>

namespace engine {

// A value that cannot be used is never dropped: its text is copied to "<key>.corrupt", or, when
// that name holds another text, to "<key>.corrupt.2", ".corrupt.3" and on, so that no copy is
// ever overwritten. A text already kept under one of those names is not copied again. The copy is
// an ordinary write: durable with the next flush. Returns the key the text is kept under.
std::string KeepAsideCopy(PreferenceStore& store, std::string_view key, std::string_view text);

} // namespace engine
