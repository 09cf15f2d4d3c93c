#pragma once

#include <filesystem>

/// The generation of a save's latest write, kept beside it in a file of its own. A save that gives less has lost
/// changes from its log that no error would tell of. The count only ever warns: when it cannot be written, it stays
/// behind, and a count behind the save means nothing.
namespace SaveCounter {

/// 0 when there is none.
int Read(const std::filesystem::path& save);
/// Failures are left unsaid, for the reason above.
void Write(const std::filesystem::path& save, int generation);
/// Before a save is written anew with a generation that may be lower.
void Forget(const std::filesystem::path& save);

}  // namespace SaveCounter
