#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Replaces `target` with `data` so that a crash or a full disk leaves the old file or the new
// one, never a torn one: the bytes go to a temporary file in the target's own folder (a rename
// is atomic only within one file system), every write is checked, the file is synced and then
// renamed over the target. A target that exists and is not a regular file (a device, a pipe)
// is written straight through instead, since renaming over it would replace the device itself.
// On failure returns false with the reason (strerror) in `error` and leaves no temporary behind.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view data,
                         std::string& error);

// Writes all `size` bytes to `fd`, through short writes and interruptions. False with errno set
// when the file takes no more (a write that makes no progress counts as EIO).
bool WriteAll(int fd, const void* data, size_t size);

// The file a write to `path` should replace: `path` itself, or what its chain of symbolic
// links leads to, so that a save replaces the linked file and keeps the link.
std::filesystem::path ResolveLinks(const std::filesystem::path& path);

// The name of the temporary file a write by this process to `target` uses.
std::filesystem::path TemporaryFileFor(const std::filesystem::path& target);

// Removes temporary files of `target` whose writer is no longer running (a run that was killed
// in the middle of a save). Returns how many were removed.
int RemoveStaleTemporaries(const std::filesystem::path& target);

}  // namespace platform
