#pragma once

#include <QByteArray>
#include <QString>

class QFile;

/// Whether \a fileName names a regular file (symbolic links followed). Readers
/// of files that a user names ask this before opening them: opening a named
/// pipe waits for a writer that may never come, and a device such as
/// /dev/zero has no end to read; folders and sockets are no files either.
bool isRegularFile(const QString& fileName);

/// Opens \a file (by its name) for reading if, once opened, it is a regular
/// file. It is opened without waiting, so a name exchanged for a named pipe
/// after any look at it never holds the caller in open(), and what the opened
/// descriptor turns out to be is what decides: nothing stays between a check
/// and the open. False (and \a file closed) for anything else or a failure.
bool openRegularFile(QFile& file);

/// The bytes the file system knows \a fileName by: its UTF-8, except that
/// the characters U+DC80..U+DCFF that fileNameFromBytes() makes of bytes
/// that are no UTF-8 become those bytes again.
QByteArray fileNameBytes(const QString& fileName);
/// A file name as the file system gives it (a command-line argument, say):
/// UTF-8, with each byte that is no UTF-8 kept as U+DC00 plus the byte, so
/// that fileNameBytes() gives the same bytes back and any file opens.
QString fileNameFromBytes(const QByteArray& bytes);
