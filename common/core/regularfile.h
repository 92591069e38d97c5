#pragma once

#include <QString>

/// Whether \a fileName names a regular file (symbolic links followed). Readers
/// of files that a user names ask this before opening them: opening a named
/// pipe waits for a writer that may never come, and a device such as
/// /dev/zero has no end to read; folders and sockets are no files either.
bool isRegularFile(const QString& fileName);
