#include "roster/core/stagedpages.h"

#include "common/core/failure.h"
#include "roster/core/pagefilename.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// When this run of the program began: temporaries older than it are no work in progress of ours.
const QDateTime kRunStart = QDateTime::currentDateTimeUtc();

/// The mark in a temporary's name, before its process number.
constexpr char kMark[] = "patrolia";

/// Removes the temporaries that a killed run left in \a folder: those with our
/// mark, older than this run, whose process has gone (or was this one's number).
void removeLeftovers(const QDir& folder)
{
    static const QRegularExpression kLeftover(
        QStringLiteral("^\\..+\\.%1-(\\d{1,10})-[0-9a-f]{8}\\.part$").arg(QLatin1String(kMark)));
    const QFileInfoList entries = folder.entryInfoList(
        {QStringLiteral(".*.part")}, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QFileInfo& entry : entries) {
        const QRegularExpressionMatch match = kLeftover.match(entry.fileName());
        if (!match.hasMatch() || entry.lastModified() >= kRunStart)
            continue;
        const qint64 pid = match.captured(1).toLongLong();
        const bool gone = pid == ::getpid() || pid <= 0 || pid > INT_MAX ||
                          (::kill(pid_t(pid), 0) != 0 && errno == ESRCH);
        if (gone)
            QFile::remove(entry.filePath());
    }
}

bool exchange(const QByteArray& from, const QByteArray& to)
{
    return ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_EXCHANGE) == 0;
}

QString nativeFullPath(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

QString withoutTrailingStops(QString reason)
{
    while (reason.endsWith(u'.') || reason.endsWith(u' '))
        reason.chop(1);
    return reason;
}

} // namespace

StagedPages::StagedPages(const QString& chosen, int count, const QString& extension)
{
    m_pages.reserve(size_t(std::max(count, 0)));
    if (count > 0)
        removeLeftovers(QFileInfo(pageFileName(chosen, 1, extension)).dir());
    for (int n = 1; n <= count; ++n) {
        Page page;
        page.final = pageFileName(chosen, n, extension);
        const QFileInfo info(page.final);
        // A hidden name in the page's own folder, so the rename stays on one file system.
        QFile file;
        for (int attempt = 0; attempt < 16 && !file.isOpen(); ++attempt) {
            file.setFileName(info.dir().filePath(
                QStringLiteral(".%1.%2-%3-%4.part")
                    .arg(info.fileName(), QLatin1String(kMark))
                    .arg(::getpid())
                    .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))));
            file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
        }
        if (!file.isOpen())
            throw Failure(
                //: %1 is a file's full path, %2 the reason the system gives
                QCoreApplication::translate("StagedPages", "Cannot create file \"%1\". %2")
                    .arg(nativeFullPath(page.final), withoutTrailingStops(file.errorString())));
        page.temporary = file.fileName();
        m_pages.push_back(std::move(page));
    }
}

StagedPages::~StagedPages()
{
    // Uncommitted, the temporaries hold the new pages; committed, the old ones.
    for (const Page& page : m_pages)
        QFile::remove(page.temporary);
}

std::function<void(int)>& StagedPages::beforePlacing()
{
    static std::function<void(int)> hook;
    return hook;
}

void StagedPages::commit()
{
    // A name that no page can take fails before anything moves.
    for (size_t i = 0; i < m_pages.size(); ++i) {
        struct stat status {};
        if (::lstat(QFile::encodeName(m_pages[i].final).constData(), &status) == 0 &&
            S_ISDIR(status.st_mode))
            failPage(int(i), QString::fromLocal8Bit(std::strerror(EISDIR)));
    }
    std::vector<Placed> placed;
    placed.reserve(m_pages.size());
    for (size_t i = 0; i < m_pages.size(); ++i) {
        if (beforePlacing())
            beforePlacing()(int(i));
        const QByteArray from = QFile::encodeName(m_pages[i].temporary);
        const QByteArray to = QFile::encodeName(m_pages[i].final);
        // The old page keeps the temporary's name until every page is in place.
        if (exchange(from, to)) {
            placed.push_back(Placed::Exchanged);
            continue;
        }
        int error = errno;
        if (error == ENOENT && ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(),
                                           RENAME_NOREPLACE) == 0) {
            placed.push_back(Placed::Created);
            continue;
        }
        // A file system that cannot exchange names: the old page is replaced
        // outright and cannot be put back should a later page fail.
        if ((error == EINVAL || error == ENOSYS || error == EOPNOTSUPP) &&
            std::rename(from.constData(), to.constData()) == 0) {
            placed.push_back(Placed::Replaced);
            continue;
        }
        error = errno;
        putBack(placed);
        failPage(int(i), QString::fromLocal8Bit(std::strerror(error)));
    }
    // The new names are on the disk before the old pages go.
    const QByteArray folder =
        QFile::encodeName(QFileInfo(m_pages.empty() ? QString() : m_pages[0].final).absolutePath());
    if (const int descriptor = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

void StagedPages::putBack(const std::vector<Placed>& placed)
{
    for (size_t i = placed.size(); i-- > 0;) {
        const QByteArray temporary = QFile::encodeName(m_pages[i].temporary);
        const QByteArray final = QFile::encodeName(m_pages[i].final);
        if (placed[i] == Placed::Exchanged)
            exchange(temporary, final);
        else if (placed[i] == Placed::Created)
            std::rename(final.constData(), temporary.constData());
    }
}

void StagedPages::failPage(int index, const QString& reason) const
{
    throw Failure(
        //: %1 is the page's number, %2 the file's full path, %3 the reason the system gives
        QCoreApplication::translate("StagedPages", "Cannot save page %1 as \"%2\". %3")
            .arg(index + 1)
            .arg(nativeFullPath(m_pages[size_t(index)].final), withoutTrailingStops(reason)));
}
