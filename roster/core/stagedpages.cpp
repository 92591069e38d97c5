#include "roster/core/stagedpages.h"

#include "common/core/failure.h"
#include "roster/core/pagefilename.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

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
    for (int n = 1; n <= count; ++n) {
        Page page;
        page.final = pageFileName(chosen, n, extension);
        const QFileInfo info(page.final);
        // A hidden name in the page's own folder, so the rename stays on one file system.
        QFile file;
        for (int attempt = 0; attempt < 16 && !file.isOpen(); ++attempt) {
            file.setFileName(info.dir().filePath(
                QStringLiteral(".%1.%2.part")
                    .arg(info.fileName())
                    .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))));
            file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
        }
        if (!file.isOpen())
            throw Failure(
                QStringLiteral("Cannot create file \"%1\". %2")
                    .arg(nativeFullPath(page.final), withoutTrailingStops(file.errorString())));
        page.temporary = file.fileName();
        m_pages.push_back(std::move(page));
    }
}

StagedPages::~StagedPages()
{
    if (m_committed)
        return;
    for (const Page& page : m_pages)
        QFile::remove(page.temporary);
}

void StagedPages::commit()
{
    for (size_t i = 0; i < m_pages.size(); ++i) {
        const Page& page = m_pages[i];
        // rename() replaces an existing page in one step; QFile::rename would refuse it.
        if (std::rename(QFile::encodeName(page.temporary).constData(),
                        QFile::encodeName(page.final).constData()) != 0)
            failPage(int(i), QString::fromLocal8Bit(std::strerror(errno)));
    }
    m_committed = true;
}

void StagedPages::failPage(int index, const QString& reason) const
{
    throw Failure(
        QStringLiteral("Cannot save page %1 as \"%2\". %3")
            .arg(index + 1)
            .arg(nativeFullPath(m_pages[size_t(index)].final), withoutTrailingStops(reason)));
}
