#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTextDocument>
#include <QToolButton>
#include <QTranslator>
#include <QWidget>

/// What a user reads on a window: every text of its labels, buttons, check boxes,
/// group boxes and menus, each under a path that names the control the same way
/// in every language, with a check that the text fits its control.
struct WindowText {
    QWidget* control = nullptr; // nullptr for a menu's command
    QString text;               // as set, with its "&"
    bool fits = true;
    QString where; // the control's kind and width, for a message
};

namespace windowtexts {

/// The text as drawn: without its "&" accelerator and, for rich text, without markup.
inline QString shown(QString text)
{
    if (Qt::mightBeRichText(text)) {
        QTextDocument document;
        document.setHtml(text);
        text = document.toPlainText();
    }
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

/// The control's accelerator letter, lower case, or a null character.
inline QChar accelerator(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toLower();
        ++i;
    }
    return {};
}

inline bool fits(QWidget* control, const QString& text)
{
    const QFontMetrics metrics(control->font());
    const QString drawn = shown(text);
    const int width = metrics.horizontalAdvance(drawn);
    if (auto* label = qobject_cast<QLabel*>(control)) {
        const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                          -label->margin(), -label->margin());
        if (label->wordWrap())
            return metrics
                       .boundingRect(QRect(0, 0, room.width(), 1 << 20),
                                     int(label->alignment()) | Qt::TextWordWrap, drawn)
                       .height() <= room.height();
        return width <= room.width();
    }
    if (qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(control);
        option.text = text;
        const QStyle::SubElement contents = qobject_cast<QCheckBox*>(control)
                                                ? QStyle::SE_CheckBoxContents
                                                : QStyle::SE_RadioButtonContents;
        return width <= control->style()->subElementRect(contents, &option, control).width();
    }
    if (auto* group = qobject_cast<QGroupBox*>(control))
        return width <= group->width() - 12;
    // Push and tool buttons draw their text centred within a frame of a pixel or two,
    // clear of the corner where the arrow of a menu they open is drawn.
    int arrow = 0;
    if (auto* tool = qobject_cast<QToolButton*>(control); tool && tool->menu())
        arrow = tool->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, tool) / 2;
    return width <= control->width() - 4 - arrow;
}

/// A path of class names and positions among siblings: the same control in every language.
inline QString pathOf(const QObject* object, const QObject* top)
{
    QString path;
    for (; object && object != top; object = object->parent()) {
        const QObject* parent = object->parent();
        const qsizetype index = parent ? parent->children().indexOf(object) : 0;
        path.prepend(QStringLiteral("/%1#%2")
                         .arg(QLatin1String(object->metaObject()->className()))
                         .arg(index));
    }
    return path;
}

} // namespace windowtexts

/// Every text of \a window and its children (shown or not: a wizard's other pages
/// count too), and of its menus' commands.
inline QMap<QString, WindowText> windowTexts(QWidget* window)
{
    QMap<QString, WindowText> texts;
    auto add = [&](QWidget* control, const QString& text) {
        if (!text.isEmpty())
            texts.insert(windowtexts::pathOf(control, window),
                         {control, text, windowtexts::fits(control, text),
                          QStringLiteral("%1 of %2 px")
                              .arg(QLatin1String(control->metaObject()->className()))
                              .arg(control->width())});
    };
    if (!window->windowTitle().isEmpty())
        texts.insert(QStringLiteral("/title"), {nullptr, window->windowTitle(), true, {}});
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (auto* label = qobject_cast<QLabel*>(control))
            add(label, label->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            add(button, button->text());
        else if (auto* group = qobject_cast<QGroupBox*>(control))
            add(group, group->title());
        if (!control->toolTip().isEmpty())
            texts.insert(windowtexts::pathOf(control, window) + QStringLiteral("/tip"),
                         {nullptr, control->toolTip(), true, {}});
        if (auto* table = qobject_cast<QTableWidget*>(control)) {
            // Its column headings and, in the first column, the names of its rows.
            const QFontMetrics metrics(table->horizontalHeader()->font());
            for (int column = 0; column < table->columnCount(); ++column)
                if (const QTableWidgetItem* heading = table->horizontalHeaderItem(column))
                    texts.insert(
                        windowtexts::pathOf(table, window) +
                            QStringLiteral("/heading%1").arg(column),
                        {table, heading->text(),
                         metrics.horizontalAdvance(heading->text()) <=
                             table->columnWidth(column) - 6,
                         QStringLiteral("column of %1 px").arg(table->columnWidth(column))});
            for (int row = 0; row < table->rowCount(); ++row)
                if (const QTableWidgetItem* name = table->item(row, 0))
                    texts.insert(windowtexts::pathOf(table, window) +
                                     QStringLiteral("/row%1").arg(row),
                                 {table, name->text(),
                                  table->fontMetrics().horizontalAdvance(name->text()) <=
                                      table->columnWidth(0) - 6,
                                  QStringLiteral("column of %1 px").arg(table->columnWidth(0))});
        }
        if (auto* menu = qobject_cast<QMenu*>(control))
            for (QAction* action : menu->actions())
                if (!action->text().isEmpty())
                    texts.insert(windowtexts::pathOf(menu, window) + QLatin1Char('/') +
                                     QString::number(menu->actions().indexOf(action)),
                                 {nullptr, action->text(), true, {}});
    }
    return texts;
}

/// Takes every translator the application holds off it, back to the source texts.
inline void removeTranslations()
{
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

/// What is wrong with the texts \a shown in a language against the \a english ones
/// of the same window: a text left in English (unless the language writes it the
/// same, as \a same lists, or it is a name or has no words), a text that differs
/// from the source where the language is English, and a text cut off by its control.
inline QStringList textProblems(const QMap<QString, WindowText>& english,
                                const QMap<QString, WindowText>& shown, bool translated,
                                const QStringList& same = {})
{
    static const QStringList names = {QStringLiteral("Patrolia"), QStringLiteral("Tentwise")};
    QStringList problems;
    for (auto it = english.begin(); it != english.end(); ++it) {
        const QString source = it.value().text;
        const QString text = shown.value(it.key()).text;
        if (!shown.contains(it.key()))
            problems << QStringLiteral("missing: %1 \"%2\"").arg(it.key(), source);
        else if (!translated && text != source)
            problems << QStringLiteral("not the source text: \"%1\" for \"%2\"").arg(text, source);
        else if (translated && text == source &&
                 source.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}"))) &&
                 !names.contains(windowtexts::shown(source).remove(QLatin1String("[*]"))) &&
                 !same.contains(windowtexts::shown(source)))
            problems << QStringLiteral("not translated: \"%1\" (%2)").arg(source, it.key());
    }
    for (const WindowText& text : shown)
        if (!text.fits)
            problems << QStringLiteral("cut off: \"%1\" in a %2").arg(text.text, text.where);
    return problems;
}

/// The accelerator letters that more than one of \a texts uses, with those texts.
inline QStringList sharedAccelerators(const QList<WindowText>& texts)
{
    QMultiMap<QChar, QString> byLetter;
    for (const WindowText& text : texts)
        if (const QChar letter = windowtexts::accelerator(text.text); !letter.isNull())
            byLetter.insert(letter, text.text);
    QStringList shared;
    for (const QChar letter : byLetter.uniqueKeys())
        if (byLetter.count(letter) > 1)
            shared << QStringLiteral("%1: %2").arg(letter).arg(
                byLetter.values(letter).join(QLatin1String(", ")));
    return shared;
}
