#include "common/errorreport.h"

#include "common/dialogs.h"

#include <QApplication>

QString applicationTitle()
{
    return QCoreApplication::applicationName();
}

namespace {

// Control characters, from a file name made of any bytes, would be drawn as
// nothing or break the box's lines: they are shown as '#' and their number in
// two hexadecimal digits.
QString withUnprintablesShown(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            shown +=
                QStringLiteral("#%1").arg(uint(c.unicode()), 2, 16, QLatin1Char('0')).toUpper();
        else
            shown += c;
    }
    return shown;
}

} // namespace

QString errorBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return withUnprintablesShown(message + QLatin1Char('.'));
    return withUnprintablesShown(message);
}

void reportFailure(const QString& message)
{
    Dialogs::instance().message(QApplication::activeWindow(), applicationTitle(),
                                errorBoxText(message), Dialogs::Icon::Error);
}
