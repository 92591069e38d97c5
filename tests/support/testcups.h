#pragma once

#include <QByteArray>
#include <QDebug>
#include <QProcess>
#include <QString>
#include <QStringList>

/// Runs \a program and gives its standard output; \a exitCode is -1 when it crashed.
inline QString runProgram(const QString& program, const QStringList& arguments,
                          int* exitCode = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(120000);
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    if (process.exitCode() != 0)
        qWarning().noquote() << program << arguments << process.readAllStandardError();
    return QString::fromUtf8(process.readAllStandardOutput());
}

/// The tests' own CUPS scheduler with a cups-pdf queue (tests/support/cups.sh).
namespace TestCups {

inline const QString kScript = QStringLiteral(QT_TESTCASE_SOURCEDIR "/support/cups.sh");

/// Starts a scheduler in \a folder whose default printer is \a queue and points
/// this process's CUPS client at it. Gives the folder that the queue writes its
/// PDFs to, or nothing when the scheduler did not start.
inline QString start(const QString& folder, const QString& queue)
{
    int status = 0;
    const QString environment =
        runProgram(kScript, {QStringLiteral("start"), folder, queue}, &status);
    if (status != 0)
        return {};
    QString pdfFolder;
    for (const QString& line : environment.split(u'\n', Qt::SkipEmptyParts)) {
        const QString name = line.section(u'=', 0, 0);
        const QString value = line.section(u'=', 1);
        if (name == QLatin1String("CUPS_SERVER"))
            qputenv("CUPS_SERVER", value.toLocal8Bit());
        else if (name == QLatin1String("CUPS_PDF_DIR"))
            pdfFolder = value;
    }
    return pdfFolder;
}

} // namespace TestCups
