/*
 * Unit tests for the campsite designer's core, with no window. The tests cover naming of new and
 * read-in objects in CampsiteLayout and NameRegistry, hit tests and band selection (including a
 * randomized check of the layout's index against a plain walk through every object, across
 * document edits, undo and redo), view mapping and zoom steps, grab handles and resizing,
 * inspector rows and the parsing of typed values, the sizing and painting of very long captions
 * and texts, and the bytes and colours of the template BMP assets. The helpers in the anonymous
 * namespace build objects that belong to no layout, and most tests build their own layout or
 * document from them.
 */
#include "campsite/core/campsitedocument.h"
#include "campsite/core/campsitelayout.h"
#include "campsite/core/grabhandles.h"
#include "campsite/core/inspectorrows.h"
#include "campsite/core/layoutpainter.h"
#include "campsite/core/nameregistry.h"
#include "campsite/core/selection.h"
#include "campsite/core/viewtransform.h"
#include "common/core/failure.h"

#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPicture>
#include <QRandomGenerator>
#include <QTest>
#include <QUndoStack>
#include <QtEndian>

using GrabHandles::Handle;
// Lets GrabHandles::Handle serve as a column type in the data tables below (addColumn and QFETCH).
Q_DECLARE_METATYPE(Handle)

namespace {

// Builds an object that belongs to no layout; an empty name is left as it is, so the layout that
// receives it decides what it is called.
std::unique_ptr<CampsiteObject> makeObject(CampsiteObject::Kind kind, QRect geometry,
                                           const QString& name = {})
{
    auto object = std::make_unique<CampsiteObject>();
    object->kind = kind;
    object->geometry = geometry;
    object->setName(name);
    return object;
}

std::unique_ptr<CampsiteObject> image(QRect geometry, const QString& name = {})
{
    return makeObject(CampsiteObject::Kind::Image, geometry, name);
}

std::unique_ptr<CampsiteObject> label(QRect geometry, const QString& name = {})
{
    return makeObject(CampsiteObject::Kind::Label, geometry, name);
}

// Names in list order, so that comparisons also check the order of objects in a layout.
QStringList namesOf(const QList<CampsiteObject*>& objects)
{
    QStringList names;
    for (const CampsiteObject* object : objects)
        names.append(object->name());
    return names;
}

} // namespace

class TestCampsiteCore : public QObject {
    Q_OBJECT
private slots:
    // Label1 and DsnStage1 are reserved as names taken by the window, so the first new label is
    // Label2, and its caption takes its name.
    void newObjectsTakeTheSmallestFreeNumber()
    {
        CampsiteLayout layout;
        layout.reserveName(QStringLiteral("Label1"));
        layout.reserveName(QStringLiteral("DsnStage1"));
        CampsiteObject* first = layout.addNew(label({}));
        QCOMPARE(first->name(), QStringLiteral("Label2"));
        QCOMPARE(first->caption(), QStringLiteral("Label2"));
        QCOMPARE(layout.addNew(label({}))->name(), QStringLiteral("Label3"));
        // Each kind counts on its own: Label numbers do not use up Image numbers.
        QCOMPARE(layout.addNew(image({}))->name(), QStringLiteral("Image1"));
        // A read-in "IMAGE2" (case ignored) takes 2; the gap left by a removal is refilled.
        layout.addReadIn(image({}, QStringLiteral("IMAGE2")));
        // Image1 was added and IMAGE2 was read in, which matches Image2 with case ignored, so the
        // next free number is 3.
        QCOMPARE(layout.addNew(image({}))->name(), QStringLiteral("Image3"));
        layout.remove({first});
        // Removing Label2 frees its number, and the smallest free number is taken again ahead of
        // 4.
        QCOMPARE(layout.addNew(label({}))->name(), QStringLiteral("Label2"));
    }

    // A read-in name that is free stays as stored; one that clashes, with case ignored, with a
    // reserved name or an object's name, or that is empty, is replaced by the first free name of
    // the object's kind.
    void readInNames_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("named");
        QTest::newRow("free name kept") << "Tent7"
                                        << "Tent7";
        QTest::newRow("window's Label1") << "Label1"
                                         << "Label2";
        QTest::newRow("taken, other case") << "image1"
                                           << "Image2";
        // "dsnstage1" clashes with the reserved DsnStage1; since it does not start with "Label"
        // the object is an image, so it becomes Image2 (Image1 being taken).
        QTest::newRow("window part, other case") << "dsnstage1"
                                                 << "Image2";
        QTest::newRow("empty") << ""
                               << "Image2";
        // "Image01" is a different name from "Image1", so it does not clash and is kept as stored.
        QTest::newRow("leading zero is another name") << "Image01"
                                                      << "Image01";
    }
    void readInNames()
    {
        QFETCH(QString, stored);
        QFETCH(QString, named);
        CampsiteLayout layout;
        layout.reserveName(QStringLiteral("Label1"));
        layout.reserveName(QStringLiteral("DsnStage1"));
        layout.addNew(image({}));
        // The kind follows the stored name: only names beginning with "Label" make labels, so the
        // empty and the dsnstage1 rows are images.
        auto object =
            stored.startsWith(QLatin1String("Label")) ? label({}, stored) : image({}, stored);
        QCOMPARE(layout.addReadIn(std::move(object))->name(), named);
    }

    void numberSearchResumesOverALoad()
    {
        // Loading Image1..Image20000 and placing one more stays linear: the
        // search for the free number does not restart at 1 for each object.
        CampsiteLayout layout;
        for (int i = 1; i <= 20000; ++i)
            layout.addReadIn(image({}, QStringLiteral("Image%1").arg(i)));
        QCOMPARE(layout.addNew(image({}))->name(), QStringLiteral("Image20001"));
        // One name per object: 20000 read in plus the one placed, with no reserved names in this
        // layout.
        QCOMPARE(layout.names().size(), 20001);
    }

    // Names match with case ignored and digits compared as written: a leading zero or a different
    // count of zeros makes a different name, while numbers beyond an int still compare.
    void namesAreComparedWithoutCase_data()
    {
        QTest::addColumn<QString>("filed");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<bool>("same");
        QTest::newRow("numbered") << "Label12"
                                  << "LABEL12" << true;
        QTest::newRow("the rule's word") << "Image7"
                                         << "iMAGE7" << true;
        QTest::newRow("other number") << "Label12"
                                      << "label13" << false;
        QTest::newRow("leading zero") << "Label12"
                                      << "Label012" << false;
        QTest::newRow("word alone") << "Tent1"
                                    << "TENT" << false;
        QTest::newRow("far number") << "Tent2000000000"
                                    << "tent2000000000" << true;
        QTest::newRow("beyond a number") << "Tent99999999999"
                                         << "TENT99999999999" << true;
        QTest::newRow("no number") << "DsnStage"
                                   << "dsnSTAGE" << true;
        QTest::newRow("Latin-1 letters") << "Zélie1"
                                         << "ZÉLIE1" << true;
        QTest::newRow("sign that lowers to a letter") << "Kelvin"
                                                      << "\u212Aelvin" << true;
        QTest::newRow("zeros before the number") << "Q00000000001"
                                                 << "q00000000001" << true;
        QTest::newRow("fewer zeros") << "Q00000000001"
                                     << "Q0000000001" << false;
        QTest::newRow("zeros after") << "Q0001"
                                     << "Q1000" << false;
        QTest::newRow("short") << "abcd"
                               << "ABCD" << true;
    }
    // Checks that add, contains, size and remove agree: adding a second spelling of the same name
    // does not grow the registry, and removing either spelling removes the name.
    void namesAreComparedWithoutCase()
    {
        QFETCH(QString, filed);
        QFETCH(QString, asked);
        QFETCH(bool, same);
        NameRegistry names;
        names.add(filed);
        QCOMPARE(names.contains(asked), same);
        names.add(asked);
        QCOMPARE(names.size(), same ? 1 : 2);
        names.remove(asked);
        QCOMPARE(names.contains(filed), !same);
        QCOMPARE(names.size(), same ? 0 : 1);

        // The same for names as objects keep them ("Image7" as word and number).
        NameRegistry objects;
        objects.add(ObjectName(filed));
        QCOMPARE(objects.contains(ObjectName(asked)), same);
        // A registry filled with ObjectNames also answers lookups by plain string.
        QCOMPARE(objects.contains(asked), same);
        objects.add(ObjectName(asked));
        QCOMPARE(objects.size(), same ? 1 : 2);
        objects.remove(ObjectName(asked));
        QCOMPARE(objects.contains(ObjectName(filed)), !same);
    }

    // A name counts as numbered only when the word is exactly "Image" or "Label" as spelled,
    // followed by ASCII digits with no leading zero that give a value from 1 to 2147483647. So
    // "Label2147483648", "Image0", "image5" and a name ending in an Arabic-Indic digit are not
    // numbered.
    void objectNamesKeepTheirSpelling_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("numbered");
        QTest::newRow("image") << "Image1" << true;
        QTest::newRow("label, largest number") << "Label2147483647" << true;
        QTest::newRow("beyond an int") << "Label2147483648" << false;
        QTest::newRow("leading zero") << "Image01" << false;
        QTest::newRow("zero") << "Image0" << false;
        QTest::newRow("other case") << "image5" << false;
        QTest::newRow("word alone") << "Label" << false;
        QTest::newRow("longer word") << "Labels1" << false;
        QTest::newRow("letter after the number") << "Label1a" << false;
        QTest::newRow("other word") << "Tent7" << false;
        QTest::newRow("other digit") << u"Image\u0661"_qs << false;
        QTest::newRow("empty") << "" << false;
        // Kept compactly, not as strings, though not of the rule's form.
        QTest::newRow("zeros before the number") << "Q00000000001" << false;
        QTest::newRow("zeros alone") << "Tent000" << false;
        QTest::newRow("short") << "abcd" << false;
        QTest::newRow("short with a zero") << "Tent0" << false;
        QTest::newRow("short Latin-1") << u"Zeltä"_qs << false;
        QTest::newRow("number too large") << "Q99999999999" << false;
        QTest::newRow("many zeros") << QString("Q") + QString(40, '0') + "5" << false;
        QTest::newRow("long word") << "SomeLongerWordWithout" << false;
    }
    // Whatever form a name is kept in, it gives back its exact spelling and length, equals its
    // copy, and differs from the same name with a "1" appended.
    void objectNamesKeepTheirSpelling()
    {
        QFETCH(QString, name);
        QFETCH(bool, numbered);
        const ObjectName kept(name);
        QCOMPARE(kept.isNumbered(), numbered);
        QCOMPARE(kept.toString(), name);
        QCOMPARE(kept.size(), name.size());
        QCOMPARE(kept.isEmpty(), name.isEmpty());
        const ObjectName copy = kept;
        QVERIFY(copy == kept);
        QVERIFY(!(kept == ObjectName(name + "1")));
        // As a file stores it.
        const std::optional<ObjectName> read = ObjectName::numberedFromAscii(name.toLatin1());
        QCOMPARE(read.has_value(), numbered);
        if (read)
            QVERIFY(*read == kept);
    }

    // Image1, image2000000000 and IMAGE3 are filed. The first free number is 2; once Image2 is
    // added it is 4, because IMAGE3 takes 3 with case ignored. Removal also works with case
    // ignored: "Image2000000000" removes "image2000000000". After image1 goes, 1 is free again,
    // and Image2 and IMAGE3 remain.
    void freeNumbersAreFoundNearAndFar()
    {
        NameRegistry names;
        for (const char* name : {"Image1", "image2000000000", "IMAGE3"})
            names.add(QLatin1String(name));
        QCOMPARE(names.firstFreeName("Image"), "Image2");
        names.add("Image2");
        QCOMPARE(names.firstFreeName("Image"), "Image4");
        names.remove("Image2000000000");
        QVERIFY(!names.contains("Image2000000000"));
        names.remove("image1");
        QCOMPARE(names.firstFreeName("Image"), "Image1");
        QCOMPARE(names.size(), 2);
    }

    // Later objects lie on top. Below covers 10..49 and above covers 30..69 on each axis, so
    // (49,49) falls in both and gives above, (50,9) lies above below's top edge and hits nothing,
    // and (70,70) lies just past above's right and bottom edges.
    void hitTestFindsTheTopmostObject()
    {
        CampsiteLayout layout;
        CampsiteObject* below = layout.addNew(image({10, 10, 40, 40}));
        CampsiteObject* above = layout.addNew(image({30, 30, 40, 40}));
        layout.addNew(image({35, 35, 0, 0})); // no area: never hit
        QCOMPARE(layout.objectAt({35, 35}), above);
        QCOMPARE(layout.objectAt({15, 15}), below);
        QCOMPARE(layout.objectAt({49, 49}), above);
        QCOMPARE(layout.objectAt({10, 10}), below);
        QCOMPARE(layout.objectAt({50, 9}), nullptr);
        QCOMPARE(layout.objectAt({70, 70}), nullptr); // right/bottom edge is outside
    }

    // Results come in layout order. The band (19,19,100,100) covers 19..118: Image1 (100..119) and
    // Image2 (0..19, meeting it at pixel 19) overlap it, Image3 has no area, and Image4 starts at
    // 119, just past the band. The band (20,20,80,80) covers 20..99, which lies between the
    // objects, and a band of no size meets nothing.
    void bandSelectsOverlapsInLayoutOrder()
    {
        CampsiteLayout layout;
        layout.addNew(image({100, 100, 20, 20}));
        layout.addNew(image({0, 0, 20, 20}));
        layout.addNew(image({50, 50, 0, 0}));
        layout.addNew(image({119, 0, 10, 10}));
        QCOMPARE(namesOf(layout.objectsOverlapping({19, 19, 100, 100})),
                 QStringList({"Image1", "Image2"}));
        QCOMPARE(namesOf(layout.objectsOverlapping({20, 20, 80, 80})), QStringList());
        QCOMPARE(namesOf(layout.objectsOverlapping({0, 0, 200, 200})),
                 QStringList({"Image1", "Image2", "Image4"}));
        QCOMPARE(namesOf(layout.objectsOverlapping({5, 5, 0, 0})), QStringList());
    }

    // The expected values are those given by view = (layout - origin) * scale, with points
    // flooring to the layout pixel that holds them and each edge of a rectangle rounding to the
    // nearest view pixel. At 25 %, the 51 x 45 rectangle at (3000,2400) spans 750..762.75 and
    // 600..611.25, which rounds to 13 x 11.
    void viewTransformMapsBothWays_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<QPointF>("origin");
        QTest::addColumn<QPoint>("view");
        QTest::addColumn<QPoint>("layout");
        QTest::addColumn<QRect>("layoutRect");
        QTest::addColumn<QRect>("viewRect");
        QTest::newRow("100 %, at start") << 1.0 << QPointF() << QPoint(37, 451) << QPoint(37, 451)
                                         << QRect(40, 40, 48, 32) << QRect(40, 40, 48, 32);
        QTest::newRow("100 %, scrolled")
            << 1.0 << QPointF(2800, 2300) << QPoint(200, 100) << QPoint(3000, 2400)
            << QRect(3000, 2400, 51, 45) << QRect(200, 100, 51, 45);
        QTest::newRow("25 %") << 0.25 << QPointF() << QPoint(750, 600) << QPoint(3000, 2400)
                              << QRect(3000, 2400, 51, 45) << QRect(750, 600, 13, 11);
        QTest::newRow("25 %, a view pixel is 4 layout pixels")
            << 0.25 << QPointF() << QPoint(3, 1) << QPoint(12, 4) << QRect(-8, -8, 16, 16)
            << QRect(-2, -2, 4, 4);
        QTest::newRow("400 %, within one layout pixel")
            << 4.0 << QPointF() << QPoint(43, 7) << QPoint(10, 1) << QRect(10, 1, 2, 3)
            << QRect(40, 4, 8, 12);
        // Points floor rather than truncate: view y 3 at 400 % is 0.75 layout pixels past -50, so
        // it maps to -50, not -49.
        QTest::newRow("400 %, scrolled to negatives")
            << 4.0 << QPointF(-100, -50) << QPoint(0, 3) << QPoint(-100, -50)
            << QRect(-100, -50, 1, 1) << QRect(0, 0, 4, 4);
        QTest::newRow("800 %, at the far end of the range")
            << 8.0 << QPointF(2147483000, 0) << QPoint(800, 8) << QPoint(2147483100, 1)
            << QRect(2147483100, 1, 10, 10) << QRect(800, 8, 80, 80);
        // Traced: view (10,-10) gives 10/0.1 - 0.5 = 99.5, floored to 99, and -100 + 12.25 =
        // -87.75, floored to -88. For the rectangle the edges are 0.05, -1.225, 53.95 and 45.275,
        // which round to 0, -1, 54 and 45, giving 54 x 46.
        QTest::newRow("10 %, a scroll of a fraction")
            << 0.1 << QPointF(-0.5, 12.25) << QPoint(10, -10) << QPoint(99, -88)
            << QRect(0, 0, 539, 465) << QRect(0, -1, 54, 46);
    }
    void viewTransformMapsBothWays()
    {
        QFETCH(double, scale);
        QFETCH(QPointF, origin);
        QFETCH(QPoint, view);
        QFETCH(QPoint, layout);
        QFETCH(QRect, layoutRect);
        QFETCH(QRect, viewRect);
        const ViewTransform transform{scale, origin};
        QCOMPARE(transform.toLayoutPoint(QPointF(view)), layout);
        QCOMPARE(transform.toView(layoutRect), viewRect);
        // And back: the view pixel of a layout point lies under that point.
        const QPointF back = transform.toView(QPointF(layout));
        // Maps a layout point to the view and back again: it must land on the same layout pixel at
        // every scale, including the far end of the int range.
        QCOMPARE(transform.toLayoutPoint(back), layout);
    }

    // Zoom moves through fixed steps (0.5, 0.67, 0.75, 1, 1.25 and so on). From 0.6, which lies
    // between steps, it goes to the neighbouring step in the chosen direction, and at the ends
    // (0.1 and 8) it stays where it is.
    void zoomSteps()
    {
        QCOMPARE(ViewTransform::stepFrom(1.0, true), 1.25);
        QCOMPARE(ViewTransform::stepFrom(1.0, false), 0.75);
        QCOMPARE(ViewTransform::stepFrom(0.6, false), 0.5); // from between two steps
        QCOMPARE(ViewTransform::stepFrom(0.6, true), 0.67);
        QCOMPARE(ViewTransform::stepFrom(0.1, false), 0.1);
        QCOMPARE(ViewTransform::stepFrom(8.0, true), 8.0);
    }

    // Six seeds, each run both with the index built before adding and without it, as rows such as
    // "seed 42, indexed while adding".
    void theIndexAnswersAsAWalkThroughAll_data()
    {
        QTest::addColumn<quint32>("seed");
        // A layout being read has its index from the start; others build it when first asked.
        QTest::addColumn<bool>("indexedWhileAdding");
        for (quint32 seed : {1u, 2u, 3u, 42u, 2024u, 65537u})
            for (bool indexed : {false, true})
                QTest::addRow("seed %u%s", seed, indexed ? ", indexed while adding" : "")
                    << seed << indexed;
    }
    void theIndexAnswersAsAWalkThroughAll()
    {
        // Random objects (stacks of equals, empty labels, huge ones, far ones)
        // changed by the document's edits; after each, hit tests and bands
        // through the index give what a walk through every object gives.
        QFETCH(quint32, seed);
        QFETCH(bool, indexedWhileAdding);
        QRandomGenerator random(seed);
        // A random int in [-range, range).
        const auto coordinate = [&](int range) { return int(random.bounded(2 * range)) - range; };
        const auto randomObject = [&]() {
            // Kinds 0 to 2 are the edge cases noted below; 3 to 5 are ordinary images and 6 to 9
            // are labels with a one-letter caption.
            const int kind = int(random.bounded(10));
            const QRect rect(coordinate(1500), coordinate(1500), int(random.bounded(300)),
                             int(random.bounded(300)));
            if (kind == 0) // a label without text, where only its outline is
                return label(QRect(rect.topLeft(), QSize(0, int(random.bounded(20)))));
            if (kind == 1) // over many cells
                return image(QRect(rect.topLeft(), QSize(5000, 3000)));
            if (kind == 2) // far away
                return image(QRect(2147480000, -2147480000, 2000, 100));
            auto object = kind < 6 ? image(rect) : label(rect);
            if (object->isLabel())
                object->setCaption(QStringLiteral("x"));
            return object;
        };
        CampsiteDocument document;
        CampsiteLayout start = document.emptyLayout();
        if (indexedWhileAdding)
            start.buildIndex();
        for (int i = 0; i < 300; ++i) {
            auto object = randomObject();
            // About one object in eight is preceded by up to four copies of itself.
            const int stacked = random.bounded(8) == 0 ? int(random.bounded(5)) : 0;
            for (int s = 0; s < stacked; ++s) // equals in a row share one entry of the index
                start.addReadIn(std::make_unique<CampsiteObject>(*object));
            start.addReadIn(std::move(object));
        }
        // The document takes over the built layout with no selection.
        document.replace(std::move(start), {});

        const auto checkAgainstWalk = [&] {
            const CampsiteLayout& layout = document.layout();
            // Kept as qint64 so that x + width of objects near the int limits does not overflow.
            qint64 walkedLeft = 0, walkedTop = 0, walkedRight = 0, walkedBottom = 0;
            bool any = false;
            for (const auto& object : layout.objects()) {
                // reachableRect is the area hit tests and bands go by; objects whose area is empty
                // are skipped, as the layout skips them.
                const QRect r = CampsiteLayout::reachableRect(*object);
                if (r.isEmpty())
                    continue;
                walkedLeft = any ? std::min<qint64>(walkedLeft, r.x()) : r.x();
                walkedTop = any ? std::min<qint64>(walkedTop, r.y()) : r.y();
                walkedRight =
                    std::max<qint64>(any ? walkedRight : r.x(), qint64(r.x()) + r.width());
                walkedBottom =
                    std::max<qint64>(any ? walkedBottom : r.y(), qint64(r.y()) + r.height());
                any = true;
            }
            qint64 left = 0, top = 0, right = 0, bottom = 0;
            // bounds() must report false when no object has an area, and otherwise exactly the
            // union found by the walk.
            QCOMPARE(layout.bounds(left, top, right, bottom), any);
            if (any)
                QCOMPARE(QList<qint64>({left, top, right, bottom}),
                         QList<qint64>({walkedLeft, walkedTop, walkedRight, walkedBottom}));
            for (int probe = 0; probe < 200; ++probe) {
                // The first probe falls inside the far object of kind 2, whose x runs from
                // 2147480000 to 2147482000 and y from -2147480000 to -2147479900.
                const QPoint point = probe == 0 ? QPoint(2147481000, -2147479950)
                                                : QPoint(coordinate(2000), coordinate(2000));
                CampsiteObject* walked = nullptr;
                // The last object that contains the point is the topmost one, which objectAt must
                // return.
                for (const auto& object : layout.objects())
                    if (rectContains(CampsiteLayout::reachableRect(*object), point))
                        walked = object.get();
                QCOMPARE(layout.objectAt(point), walked);

                // Some bands cover more cells than hold objects: all of them are looked at.
                const QRect band =
                    probe == 0 ? QRect(coordinate(2000), 0, 700, 300)
                    : probe == 1
                        ? QRect(coordinate(300) - 3000, coordinate(300) - 3000, 6000, 6000)
                        : QRect(point, QSize(int(random.bounded(700)), int(random.bounded(700))));
                // A band of no width or height meets nothing (QRect's own test says otherwise).
                QList<CampsiteObject*> overlapping;
                for (const auto& object : layout.objects()) {
                    const QRect r = CampsiteLayout::reachableRect(*object);
                    if (!r.isEmpty() && !band.isEmpty() && r.intersects(band))
                        overlapping.append(object.get());
                }
                // Both the set of objects and their layout order must match.
                QCOMPARE(layout.objectsOverlapping(band), overlapping);
            }
        };
        checkAgainstWalk();
        // Twelve rounds cycle through move, resize, delete and paste, each applied to about a
        // sixth of the objects, and the index is checked after each one.
        for (int round = 0; round < 12; ++round) {
            const QList<CampsiteObject*> all = document.objects();
            QList<CampsiteObject*> some;
            for (CampsiteObject* object : all)
                if (random.bounded(6) == 0)
                    some.append(object);
            switch (round % 4) {
            case 0:
                document.move(some, {coordinate(400), coordinate(400)});
                break;
            case 1:
                // Resize needs an object, so a round that picked none skips it.
                if (!some.isEmpty())
                    document.resize(some.first(),
                                    QRect(coordinate(900), coordinate(900),
                                          int(random.bounded(200)), int(random.bounded(200))));
                break;
            case 2:
                document.remove(some, CampsiteDocument::Removal::Delete);
                break;
            case 3: {
                std::vector<std::unique_ptr<CampsiteObject>> pasted;
                for (int i = 0; i < 5; ++i)
                    pasted.push_back(randomObject());
                document.clearSelection();
                document.paste(std::move(pasted));
                break;
            }
            }
            checkAgainstWalk();
            // In rounds 2, 5, 8 and 11, two undos and one redo also have to keep the index right.
            if (round % 3 == 2) {
                document.undoStack()->undo();
                checkAgainstWalk();
                document.undoStack()->undo();
                checkAgainstWalk();
                document.undoStack()->redo();
                checkAgainstWalk();
            }
        }
    }

    // Removing Image1 and Image3 leaves Image2, and clear() frees every name, so numbering starts
    // again at Image1.
    void clearingAndRemovingFreeNames()
    {
        CampsiteLayout layout;
        CampsiteObject* a = layout.addNew(image({}));
        layout.addNew(image({}));
        CampsiteObject* c = layout.addNew(image({}));
        layout.remove({a, c});
        QCOMPARE(namesOf(layout.objectList()), QStringList({"Image2"}));
        layout.clear();
        QVERIFY(layout.isEmpty());
        QCOMPARE(layout.addNew(image({}))->name(), QStringLiteral("Image1"));
    }

    // Delete and cut take objects out and undo puts them back: the same
    // objects, at their places, bearing their names again.
    void takenObjectsComeBackAtTheirPlaces_data()
    {
        // Indexes into the six objects, which alternate Image1, Sign0, Image2, Sign1, Image3,
        // Sign2 because each image is added before its label.
        QTest::addColumn<QList<int>>("taken");
        QTest::newRow("first") << QList<int>{0};
        QTest::newRow("middle") << QList<int>{2};
        QTest::newRow("last") << QList<int>{5};
        QTest::newRow("first and last") << QList<int>{0, 5};
        QTest::newRow("every other") << QList<int>{1, 3, 5};
        QTest::newRow("all") << QList<int>{0, 1, 2, 3, 4, 5};
    }
    void takenObjectsComeBackAtTheirPlaces()
    {
        QFETCH(QList<int>, taken);
        CampsiteLayout layout;
        layout.reserveName(QStringLiteral("Label1"));
        for (int i = 0; i < 3; ++i) {
            layout.addNew(image({}));
            layout.addReadIn(label({}, QStringLiteral("Sign%1").arg(i)));
        }
        const QList<CampsiteObject*> all = layout.objectList();
        const QStringList names = namesOf(all);
        QSet<const CampsiteObject*> out;
        for (int index : taken)
            out.insert(all[index]);

        // take() removes the objects and their names; the returned records are what putBack()
        // needs to put the same objects back where they were.
        std::vector<CampsiteLayout::Taken> objects = layout.take(out);
        QCOMPARE(layout.size(), all.size() - taken.size());
        for (int index : taken) {
            QVERIFY(!layout.names().contains(names[index]));
            QVERIFY(!layout.objectList().contains(all[index]));
        }
        layout.putBack(objects);
        // The same pointers come back in their former order, not copies.
        QCOMPARE(layout.objectList(), all);
        for (const QString& name : names)
            QVERIFY(layout.names().contains(name));
        // Free numbers are found as before.
        QCOMPARE(layout.addNew(image({}))->name(), QStringLiteral("Image4"));
    }

    // Adding an object already selected changes nothing, so the order of first selection stays;
    // toggle removes an object and, on the next toggle, adds it back at the end.
    void selectionKeepsOrderAndToggles()
    {
        CampsiteLayout layout;
        CampsiteObject* a = layout.addNew(image({}));
        CampsiteObject* b = layout.addNew(image({}));
        Selection selection;
        selection.add(b);
        selection.add(a);
        selection.add(b);
        QCOMPARE(selection.objects(), QList<CampsiteObject*>({b, a}));
        selection.toggle(b);
        QCOMPARE(selection.objects(), QList<CampsiteObject*>({a}));
        selection.toggle(b);
        QCOMPARE(selection.objects(), QList<CampsiteObject*>({a, b}));
    }

    void handlePlaces_data()
    {
        // Each handle is a 6 x 6 square at a corner or edge middle of the object at (40,80), 21 x
        // 13; for instance top-left starts at (38,78).
        QTest::addColumn<Handle>("handle");
        QTest::addColumn<QPoint>("topLeft");
        QTest::addColumn<int>("cursor");
        // Object at (40, 80), 21 x 13.
        QTest::newRow("top-left") << Handle::TopLeft << QPoint(38, 78) << int(Qt::SizeFDiagCursor);
        QTest::newRow("top-right")
            << Handle::TopRight << QPoint(57, 78) << int(Qt::SizeBDiagCursor);
        QTest::newRow("bottom-left")
            << Handle::BottomLeft << QPoint(38, 89) << int(Qt::SizeBDiagCursor);
        QTest::newRow("bottom-right")
            << Handle::BottomRight << QPoint(57, 89) << int(Qt::SizeFDiagCursor);
        QTest::newRow("top-middle")
            << Handle::TopMiddle << QPoint(47, 78) << int(Qt::SizeVerCursor);
        QTest::newRow("bottom-middle")
            << Handle::BottomMiddle << QPoint(47, 89) << int(Qt::SizeVerCursor);
        QTest::newRow("left-middle")
            << Handle::LeftMiddle << QPoint(38, 83) << int(Qt::SizeHorCursor);
        QTest::newRow("right-middle")
            << Handle::RightMiddle << QPoint(57, 83) << int(Qt::SizeHorCursor);
    }
    void handlePlaces()
    {
        QFETCH(Handle, handle);
        QFETCH(QPoint, topLeft);
        QFETCH(int, cursor);
        QCOMPARE(GrabHandles::handleRect({40, 80, 21, 13}, handle), QRect(topLeft, QSize(6, 6)));
        QCOMPARE(int(GrabHandles::cursorShape(handle)), cursor);
        // A point inside a handle's square finds that handle.
        QCOMPARE(GrabHandles::handleAt({40, 80, 21, 13}, topLeft + QPoint(2, 2)), handle);
    }

    // Resizes (40,80,32,24), which spans x 40..72 and y 80..104. Moving the left edge by 48 puts
    // it at 88, past the right edge at 72, so the rectangle turns over to 72..88, 16 wide.
    // Top-left by (40,32) puts the corner at (80,112), past (72,104), which gives 8 x 8. A bottom
    // edge moved onto the top gives height 0 and is not turned over.
    void resizing_data()
    {
        QTest::addColumn<Handle>("handle");
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<QRect>("result");
        QTest::newRow("bottom-right grows")
            << Handle::BottomRight << QPoint(8, 16) << QRect(40, 80, 40, 40);
        QTest::newRow("left edge in")
            << Handle::LeftMiddle << QPoint(8, 16) << QRect(48, 80, 24, 24);
        QTest::newRow("top edge up")
            << Handle::TopMiddle << QPoint(8, -16) << QRect(40, 64, 32, 40);
        QTest::newRow("left past right turns over")
            << Handle::LeftMiddle << QPoint(48, 0) << QRect(72, 80, 16, 24);
        QTest::newRow("top-left past both")
            << Handle::TopLeft << QPoint(40, 32) << QRect(72, 104, 8, 8);
        QTest::newRow("bottom onto top")
            << Handle::BottomMiddle << QPoint(0, -24) << QRect(40, 80, 32, 0);
    }
    void resizing()
    {
        QFETCH(Handle, handle);
        QFETCH(QPoint, delta);
        QFETCH(QRect, result);
        QCOMPARE(GrabHandles::resized({40, 80, 32, 24}, handle, delta), result);
    }

    // Rows come sorted by property name, and only properties that every selected object has are
    // shown, so a label with an image has no Caption row. A geometry value is shown only when all
    // objects agree. The Caption row shows the first selected label's caption even when the
    // captions differ.
    void inspectorRows()
    {
        auto first = label({8, 16, 40, 13});
        first->setCaption(QStringLiteral("Flag pole"));
        auto second = label({8, 24, 48, 13});
        second->setCaption(QStringLiteral("Latrine"));
        auto tent = image({8, 32, 48, 20});
        using Rows = QList<InspectorRows::Row>;
        QCOMPARE(InspectorRows::rowsFor({}), Rows());
        QCOMPARE(InspectorRows::rowsFor({first.get()}), Rows({{"Caption", "Flag pole"},
                                                              {"Height", "13"},
                                                              {"Left", "8"},
                                                              {"Top", "16"},
                                                              {"Width", "40"}}));
        QCOMPARE(InspectorRows::rowsFor({second.get(), first.get()}), Rows({{"Caption", "Latrine"},
                                                                            {"Height", "13"},
                                                                            {"Left", "8"},
                                                                            {"Top", ""},
                                                                            {"Width", ""}}));
        QCOMPARE(InspectorRows::rowsFor({first.get(), tent.get()}),
                 Rows({{"Height", ""}, {"Left", "8"}, {"Top", ""}, {"Width", ""}}));
    }

    // An int is accepted with an optional sign; a leading space, trailing letters, a sign alone or
    // a value past 2147483647 are refused with "<text> is illegal (<property>)".
    void integerTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error"); // empty: accepted
        QTest::newRow("digits") << "40"
                                << "";
        QTest::newRow("signed") << "-12"
                                << "";
        QTest::newRow("plus") << "+7"
                              << "";
        QTest::newRow("letters") << "abc"
                                 << "abc is illegal (Left)";
        QTest::newRow("trailing letter") << "12x"
                                         << "12x is illegal (Left)";
        QTest::newRow("too big") << "2147483648"
                                 << "2147483648 is illegal (Left)";
        QTest::newRow("space") << " 5"
                               << " 5 is illegal (Left)";
        QTest::newRow("sign only") << "-"
                                   << "- is illegal (Left)";
    }
    void integerTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, error);
        // Without an exception the row must expect none; with one, its message must be the
        // expected text.
        try {
            InspectorRows::integerValue(text, QStringLiteral("Left"));
            QVERIFY(error.isEmpty());
        } catch (const Failure& failure) {
            QCOMPARE(failure.message(), error);
        }
    }

    void applyingValues()
    {
        auto a = image({8, 8, 20, 20});
        auto b = image({16, 8, 30, 20});
        const QFont font;
        // A value is applied to every object given.
        InspectorRows::apply({a.get(), b.get()}, QStringLiteral("Width"), QStringLiteral("40"),
                             font);
        QCOMPARE(a->geometry, QRect(8, 8, 40, 20));
        QCOMPARE(b->geometry, QRect(16, 8, 40, 20));
        // Empty text leaves the property as it was.
        InspectorRows::apply({a.get(), b.get()}, QStringLiteral("Left"), QString(), font);
        QCOMPARE(a->geometry.x(), 8);
        // A negative size is accepted as typed.
        InspectorRows::apply({a.get()}, QStringLiteral("Height"), QStringLiteral("-5"), font);
        QCOMPARE(a->geometry.height(), -5);
        // A refused value throws and leaves the property unchanged.
        QVERIFY_THROWS_EXCEPTION(Failure, InspectorRows::apply({a.get()}, QStringLiteral("Top"),
                                                               QStringLiteral("12x"), font));
        QCOMPARE(a->geometry.y(), 8);
        // Any 32-bit value is the object's own, kept as typed; only the rectangle
        // drawn from it stays within the coordinate limit (2^29).
        InspectorRows::apply({a.get()}, QStringLiteral("Left"), QStringLiteral("2147483647"), font);
        QCOMPARE(a->geometryToWrite(), (StoredRect{2147483647, 8, 40, -5}));
        QCOMPARE(a->geometry.x(), kCoordinateLimit);
        // The row shows the stored value, not the clamped one; for an image, row 1 is Left
        // (Height, Left, Top, Width).
        QCOMPARE(InspectorRows::rowsFor({a.get()})[1], (InspectorRows::Row{"Left", "2147483647"}));
        InspectorRows::apply({a.get()}, QStringLiteral("Left"), QStringLiteral("8"), font);
        QCOMPARE(a->geometryToWrite(), (StoredRect{8, 8, 40, -5}));

        auto text = label({8, 8, 64, 48});
        text->setCaption(QStringLiteral("Kitchen"));
        // Changing a caption, even to empty text, sizes the label to captionSize of the new
        // caption.
        InspectorRows::apply({text.get()}, QStringLiteral("Caption"), QString(), font);
        QCOMPARE(text->caption(), QString());
        QCOMPARE(text->geometry, QRect(QPoint(8, 8), captionSize(QString(), font)));
        InspectorRows::apply({text.get()}, QStringLiteral("Caption"), QStringLiteral("Kitchen"),
                             font);
        QCOMPARE(text->geometry.size(), captionSize(QStringLiteral("Kitchen"), font));
        QVERIFY(text->geometry.width() > 10);
    }

    // Painted without a clip of its own (as the layout area paints), a label
    // of a long caption draws only what lies over the device, not megabytes.
    void aLongCaptionIsDrawnOnlyOverTheDevice()
    {
        CampsiteObject label;
        label.kind = CampsiteObject::Kind::Label;
        // The label spans nearly the whole coordinate range, while the device below is only 300 x
        // 40.
        label.geometry = QRect(8, 8, kCoordinateLimit - 8, 13);
        label.setCaption(QString(2'000'000, u'w'));
        QPicture picture;
        picture.setBoundingRect(QRect(0, 0, 300, 40));
        {
            QPainter painter(&picture);
            LayoutPainter().paintObject(painter, label, Qt::white);
        }
        // The size of the recording shows how much was drawn; on failure the message gives that
        // size.
        QVERIFY2(picture.size() < 16 * 1024, qPrintable(QString::number(picture.size())));
    }

    // screenfulOf keeps at most kScreenfulLines lines of at most kScreenfulColumns characters and
    // marks a cut with an ellipsis; text that fits, including a trailing newline, is kept
    // unchanged.
    void screenfulsOfText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        const QString ellipsis(QChar(0x2026));
        QTest::newRow("short") << "A tent"
                               << "A tent";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("a few lines") << "one\ntwo\n"
                                     << "one\ntwo\n";
        QTest::newRow("one long line")
            << QString(20'000'000, u'h') << QString(kScreenfulColumns, u'h') + ellipsis;
        QStringList lines(100, QStringLiteral("line"));
        // 100 lines are cut to the first kScreenfulLines, followed by a newline and the ellipsis.
        QTest::newRow("many lines")
            << lines.join(u'\n') << lines.first(kScreenfulLines).join(u'\n') + u'\n' + ellipsis;
        // The tree emoji takes two UTF-16 units, starting at column limit - 1, so a cut at the
        // limit would split the pair; the whole pair is dropped instead.
        QTest::newRow("a pair at the cut")
            << QString(kScreenfulColumns - 1, u'x') + u"\U0001F332tail"_qs
            << QString(kScreenfulColumns - 1, u'x') + ellipsis;
    }

    void screenfulsOfText()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(screenfulOf(text), shown);
    }

    void longCaptionsAreMeasuredAndDrawnInPieces()
    {
        const QFont font;
        const QFontMetricsF metrics(font);
        const QString word = QStringLiteral("wwwwwww ");
        const QString caption = word.repeated(250000); // two million characters
        // The shaped width of the whole caption, taken as one word's advance times 250000.
        const qreal whole = metrics.horizontalAdvance(word) * 250000;
        // Measured by its characters' advances: within a per cent of the shaped width.
        QVERIFY(qAbs(captionSize(caption, font).width() - whole) <= 1 + whole / 100);
        QCOMPARE(captionSize(caption, font).height(), QFontMetrics(font).height());
        // Only what lies over 600 pixels in the middle is shaped and drawn.
        const qreal from = whole / 2, to = whole / 2 + 600;
        // The part starts at or before from, reaches at least to, and holds at most 8192
        // characters; a short caption comes back whole.
        const CaptionPart part = visibleCaptionPart(caption, font, from, to);
        QVERIFY(part.x <= from);
        QVERIFY(part.x + metrics.horizontalAdvance(part.text) >= to);
        QVERIFY(part.text.size() <= 2 * 4096);
        QCOMPARE(visibleCaptionPart(QStringLiteral("Kitchen"), font, 0, 600).text, "Kitchen");
    }

    // Each label is sized to captionSize of its caption, and labels with equal captions end up
    // sharing one string buffer: the repeated Kitchen and AVA point at their first copy's data,
    // although each started with a buffer of its own.
    void captionsMetAgainAreSizedAlikeAndKeptOnce()
    {
        const QFont font;
        CaptionSizer sizer(font);
        const QString longCaption = QStringLiteral("wwwwwww ").repeated(1000);
        QList<CampsiteObject> labels;
        for (const QString& caption :
             {QStringLiteral("Kitchen"), QStringLiteral("AVA"), QString(),
              QStringLiteral("Kitchen"), longCaption, QStringLiteral("AVA"), longCaption}) {
            CampsiteObject label;
            label.kind = CampsiteObject::Kind::Label;
            label.setCaption(QString(caption.constData(), caption.size())); // a copy of its own
            sizer.fit(label);
            QCOMPARE(label.geometry.size(), captionSize(caption, font));
            labels.append(label);
        }
        QCOMPARE(labels[3].caption().constData(), labels[0].caption().constData());
        QCOMPARE(labels[5].caption().constData(), labels[1].caption().constData());
    }

    void templatePictures_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("size");
        for (const char* name : {"tent", "popup", "fallin", "firecircle"})
            QTest::newRow(name) << QStringLiteral("%1.bmp").arg(QLatin1String(name)) << 51 << 45
                                << 7074;
        // 91 x 69: 273 bytes per row padded to 276, times 69 is 19044, plus 54 gives 19098.
        QTest::newRow("hills") << "hills.bmp" << 91 << 69 << 19098;
    }
    void templatePictures()
    {
        QFETCH(QString, file);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, size);
        QFile bmp(QStringLiteral(ASSETS_DIR "/") + file);
        QVERIFY(bmp.open(QIODevice::ReadOnly));
        const QByteArray bytes = bmp.readAll();
        QCOMPARE(bytes.size(), size);
        // Read little-endian header fields at byte offsets in the file.
        const auto at32 = [&](int offset) {
            return qFromLittleEndian<qint32>(bytes.constData() + offset);
        };
        const auto at16 = [&](int offset) {
            return qFromLittleEndian<quint16>(bytes.constData() + offset);
        };
        QCOMPARE(bytes.left(2), QByteArray("BM"));
        QCOMPARE(at32(2), size); // file size
        QCOMPARE(at32(10), 54);  // pixels right after the two headers: no colour table
        QCOMPARE(at32(14), 40);  // information header
        QCOMPARE(at32(18), width);
        QCOMPARE(at32(22), height); // positive: bottom-up rows
        QCOMPARE(at16(26), 1);
        QCOMPARE(at16(28), 24);
        QCOMPARE(at32(30), 0); // uncompressed
        QCOMPARE(at32(46), 0); // no palette colours
        // Rows of 3 bytes per pixel are padded to a multiple of 4, so the size is fixed by width
        // and height alone.
        QCOMPARE(54 + (width * 3 + 3) / 4 * 4 * height, size);
        // The decoded picture must have the size the header gives.
        const Picture picture = Picture::fromBmpFile(bytes);
        QCOMPARE(picture.image().size(), QSize(width, height));
    }

    void templateGrounds_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QColor>("ground");
        QTest::newRow("tent") << "tent.bmp" << QColor(0, 255, 0);
        QTest::newRow("popup") << "popup.bmp" << QColor(255, 255, 255);
        QTest::newRow("fire circle") << "firecircle.bmp" << QColor(255, 255, 255);
        QTest::newRow("hills") << "hills.bmp" << QColor(0, 255, 0);
    }
    void templateGrounds()
    {
        // The bottom-left pixel is the colour a transparent image leaves out.
        QFETCH(QString, file);
        QFETCH(QColor, ground);
        const QImage image(QStringLiteral(ASSETS_DIR "/") + file);
        // Row height - 1 of the decoded image is its bottom row, so this is the bottom-left pixel.
        QCOMPARE(image.pixelColor(0, image.height() - 1), ground);
    }
};

// QTEST_MAIN supplies main(), which runs every private slot above as a test, feeding the rows of
// each _data slot to its test.
QTEST_MAIN(TestCampsiteCore)
#include "tst_campsitecore.moc"
