#pragma once
// A damaged file is never mended, replaced or set aside without a copy of it as it was: the copy
// stays beside it under a name that says so ("<name>.damaged", "<name>.damaged2", ...), which no
// folder list of the game takes, so that nothing the player had is lost unseen and the next start
// does not find the same damage again.
#include <optional>
#include <string>

// Keeps the file at `path` as it is under the first free such name and returns that name's path.
// `setAside` moves the file itself there (it is gone from its place); otherwise the file stays,
// to be written anew. Nothing, with `error`, when no copy could be kept.
std::optional<std::string> KeepDamagedCopy(const std::string& path, bool setAside,
                                           std::string* error);
