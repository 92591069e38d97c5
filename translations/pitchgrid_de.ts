<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CampsiteDocument</name>
    <message>
        <source>Move %1</source>
        <extracomment>An undo step: %1 names the objects, &quot;Image1&quot; or &quot;3 objects&quot;.</extracomment>
        <translation>%1 verschieben</translation>
    </message>
    <message numerus="yes">
        <source>%n objects</source>
        <extracomment>How an undo step names more than one object.</extracomment>
        <translation>
            <numerusform>%n Objekt</numerusform>
            <numerusform>%n Objekte</numerusform>
        </translation>
    </message>
    <message>
        <source>Place %1</source>
        <extracomment>An undo step: %1 is the placed object&apos;s name, such as &quot;Image1&quot;.</extracomment>
        <translation>%1 platzieren</translation>
    </message>
    <message>
        <source>Paste %1</source>
        <extracomment>An undo step: %1 names the objects, &quot;Image1&quot; or &quot;3 objects&quot;.</extracomment>
        <translation>%1 einfügen</translation>
    </message>
    <message>
        <source>Resize %1</source>
        <extracomment>An undo step: %1 is the object&apos;s name, such as &quot;Image1&quot;.</extracomment>
        <translation>Größe von %1 ändern</translation>
    </message>
    <message>
        <source>Cut %1</source>
        <extracomment>An undo step: %1 names the objects, &quot;Image1&quot; or &quot;3 objects&quot;.</extracomment>
        <translation>%1 ausschneiden</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <extracomment>An undo step: %1 names the objects, &quot;Image1&quot; or &quot;3 objects&quot;.</extracomment>
        <translation>%1 löschen</translation>
    </message>
    <message>
        <source>Set %1 of %2</source>
        <extracomment>An undo step: %1 is a property (&quot;Left&quot;, &quot;Caption&quot;), %2 names the objects.</extracomment>
        <translation>%1 von %2 festlegen</translation>
    </message>
</context>
<context>
    <name>CampsiteFile</name>
    <message>
        <source>Campsites (*.gnd)</source>
        <extracomment>The file dialogs&apos; file type: translate the description only, keep &quot;(*.gnd)&quot; as it is.</extracomment>
        <translation>Zeltplätze (*.gnd)</translation>
    </message>
    <message>
        <source>%1 can not be read</source>
        <extracomment>%1 is the file&apos;s full path.</extracomment>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <extracomment>Saving a campsite failed while writing its objects.</extracomment>
        <translation>Fehler beim Schreiben des Datenstroms</translation>
    </message>
</context>
<context>
    <name>CampsiteRecovery</name>
    <message>
        <source>Recover the unsaved campsite from %1?</source>
        <extracomment>Asked at start: %1 is the date and time the recovery copy was written.</extracomment>
        <translation>Den nicht gespeicherten Zeltplatz vom %1 wiederherstellen?</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Recover</source>
        <extracomment>A button of the question whether to recover unsaved work at start.</extracomment>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Discard</source>
        <extracomment>A button of the question whether to recover unsaved work at start: drops the copy.</extracomment>
        <translation>Verwerfen</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Out of memory</source>
        <extracomment>An error message; the error box adds the full stop.</extracomment>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
</context>
<context>
    <name>InspectorRows</name>
    <message>
        <source>Height</source>
        <extracomment>A property in the Object Inspector: an object&apos;s height in pixels.</extracomment>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Left</source>
        <extracomment>A property in the Object Inspector: an object&apos;s distance from the left edge.</extracomment>
        <translation>Links</translation>
    </message>
    <message>
        <source>Top</source>
        <extracomment>A property in the Object Inspector: an object&apos;s distance from the top edge.</extracomment>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Width</source>
        <extracomment>A property in the Object Inspector: an object&apos;s width in pixels.</extracomment>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Caption</source>
        <extracomment>A property in the Object Inspector: a label&apos;s text.</extracomment>
        <translation>Text</translation>
    </message>
    <message>
        <source>%1 is illegal (%2)</source>
        <extracomment>%1 is the value typed in the Object Inspector, %2 the property it was typed for.</extracomment>
        <translation>%1 ist ungültig (%2)</translation>
    </message>
</context>
<context>
    <name>LayoutExport</name>
    <message>
        <source>Cannot write &quot;%1&quot;</source>
        <extracomment>%1 is the file&apos;s full path.</extracomment>
        <translation>&quot;%1&quot; kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <extracomment>An error message; the error box adds the full stop.</extracomment>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>PNG picture (*.png);;SVG drawing (*.svg);;PDF document (*.pdf);;All files (*)</source>
        <extracomment>The export dialog&apos;s file types: translate the descriptions only, and keep the patterns in parentheses and the &quot;;;&quot; between the types exactly as they are.</extracomment>
        <translation>PNG-Bild (*.png);;SVG-Zeichnung (*.svg);;PDF-Dokument (*.pdf);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Cannot export &quot;%1&quot;: the name must end in .png, .svg or .pdf</source>
        <extracomment>%1 is the file&apos;s name; keep the suffixes .png, .svg and .pdf as they are.</extracomment>
        <translation>&quot;%1&quot; kann nicht exportiert werden: Der Name muss auf .png, .svg oder .pdf enden</translation>
    </message>
    <message>
        <source>The camp ground has no area to export</source>
        <translation>Das Lagergelände hat keine Fläche zum Exportieren</translation>
    </message>
</context>
<context>
    <name>LayoutPrint</name>
    <message>
        <source>Cannot print on %1</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>Drucken auf %1 nicht möglich</translation>
    </message>
</context>
<context>
    <name>LayoutTransfer</name>
    <message>
        <source>Reading the campsite...</source>
        <translation>Zeltplatz wird gelesen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The button that stops reading a campsite file.</extracomment>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ObjectStreamError</name>
    <message>
        <source>Class %1 not found</source>
        <extracomment>%1 is the class name the pasted data gives, such as &quot;TButton&quot;.</extracomment>
        <translation>Klasse %1 nicht gefunden</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid component name</source>
        <extracomment>%1 is an object&apos;s name as the pasted data gives it.</extracomment>
        <translation>&apos;%1&apos; ist kein gültiger Komponentenname</translation>
    </message>
    <message>
        <source>Error reading %1.%2: Property %2 does not exist</source>
        <extracomment>%1 is an object&apos;s name, %2 a property name from the pasted data; keep the names.</extracomment>
        <translation>Fehler beim Lesen von %1.%2: Eigenschaft %2 existiert nicht</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Fehler beim Lesen des Datenstroms</translation>
    </message>
    <message>
        <source>Invalid stream format</source>
        <translation>Ungültiges Datenstromformat</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Ungültiger Eigenschaftswert</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s full path, %2 the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>Datei &quot;%1&quot; kann nicht erstellt werden. %2</translation>
    </message>
</context>
<context>
    <name>StageAccessible</name>
    <message>
        <source>%1: %2</source>
        <extracomment>Said by screen readers for a label on the campsite: %1 is its name, %2 its text.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>TDsnInspector</name>
    <message>
        <source>Object Inspector</source>
        <extracomment>The title of the tool window that lists the selected objects&apos; properties.</extracomment>
        <translation>Objektinspektor</translation>
    </message>
    <message>
        <source>Properties</source>
        <extracomment>The heading of the inspector&apos;s column of property names, 80 pixels wide.</extracomment>
        <translation>Eigenschaft</translation>
    </message>
    <message>
        <source>Values</source>
        <extracomment>The heading of the inspector&apos;s column of values, 100 pixels wide.</extracomment>
        <translation>Werte</translation>
    </message>
</context>
<context>
    <name>TDsnStage</name>
    <message>
        <source>Scroll the campsite sideways</source>
        <extracomment>Said by screen readers for the layout area&apos;s horizontal scroll bar.</extracomment>
        <translation>Zeltplatz seitwärts scrollen</translation>
    </message>
    <message>
        <source>Scroll the campsite up and down</source>
        <extracomment>Said by screen readers for the layout area&apos;s vertical scroll bar.</extracomment>
        <translation>Zeltplatz auf und ab scrollen</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Picture %1 is missing</source>
        <extracomment>%1 is the picture&apos;s resource path, such as &quot;:/campsite/tent.bmp&quot;.</extracomment>
        <translation>Bild %1 fehlt</translation>
    </message>
    <message>
        <source>Tentwise[*]</source>
        <extracomment>The program&apos;s name as the window&apos;s title; &quot;[*]&quot; is where the mark of unsaved changes goes.</extracomment>
        <translation>Tentwise[*]</translation>
    </message>
    <message>
        <source>Palette</source>
        <extracomment>Said by screen readers for the panel of object buttons on the left.</extracomment>
        <translation>Palette</translation>
    </message>
    <message>
        <source>This is the temporary placement button</source>
        <translation>Dies ist die Schaltfläche zum vorläufigen Platzieren</translation>
    </message>
    <message>
        <source>Add a Tent</source>
        <extracomment>A palette button, 90 pixels wide.</extracomment>
        <translation>Zelt</translation>
    </message>
    <message>
        <source>Add a Popup</source>
        <extracomment>A palette button, 90 pixels wide. A popup is a pop-up tent.</extracomment>
        <translation>Wurfzelt</translation>
    </message>
    <message>
        <source>Add a &apos;Fall In&apos; site</source>
        <extracomment>A palette button, 90 pixels wide. The &apos;Fall In&apos; site is where the scouts line up.</extracomment>
        <translation>Antreteplatz</translation>
    </message>
    <message>
        <source>Add a Fire Circle</source>
        <extracomment>A palette button, 90 pixels wide.</extracomment>
        <translation>Feuerstelle</translation>
    </message>
    <message>
        <source>Add Hills</source>
        <extracomment>A palette button, 90 pixels wide.</extracomment>
        <translation>Hügel</translation>
    </message>
    <message>
        <source>Add a Label</source>
        <extracomment>A palette button, 90 pixels wide. A label is a text placed on the campsite.</extracomment>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>To Delete an object, press the &quot;DELETE&quot; KEY</source>
        <extracomment>The hint under the layout area, one line of 536 pixels; &quot;DELETE&quot; is the key&apos;s name.</extracomment>
        <translation>Zum Löschen eines Objekts die Taste &quot;ENTF&quot; drücken</translation>
    </message>
    <message>
        <source>Camp Grounds</source>
        <extracomment>The title drawn in the middle of the layout area (and of its exports and print).</extracomment>
        <translation>Lagergelände</translation>
    </message>
    <message>
        <source>Drag your tent, popup, site, or fire circle here...</source>
        <translation>Zelt, Wurfzelt, Antreteplatz oder Feuerstelle hierher ziehen...</translation>
    </message>
    <message>
        <source>Designing Off/On</source>
        <extracomment>The hint of the design switch, which turns design mode off and on.</extracomment>
        <translation>Entwurfsmodus aus/ein</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>A button 41 pixels wide.</extracomment>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Open a Campsite</source>
        <translation>Zeltplatz öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>A button 41 pixels wide.</extracomment>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Save a Campsite</source>
        <translation>Zeltplatz speichern</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Share</source>
        <extracomment>A button 41 pixels wide that opens the menu of Print... and Export...</extracomment>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Print or Export the Campsite</source>
        <translation>Zeltplatz drucken oder exportieren</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>%1 (Insert: place the chosen object, F11: Object Inspector)</source>
        <extracomment>Said by screen readers for the layout area: %1 is its hint, then the keys it answers to.</extracomment>
        <translation>%1 (Einfg: gewähltes Objekt platzieren, F11: Objektinspektor)</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>A button 41 pixels wide.</extracomment>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>A button 41 pixels wide.</extracomment>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <extracomment>Zooms to 100%.</extracomment>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Fit the Whole Campsite</source>
        <translation>Ganzen Zeltplatz zeigen</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>The zoom as a percentage, on a button 41 pixels wide: %1 is the number.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Zoom %1</source>
        <extracomment>Said by screen readers for the zoom button: %1 is the zoom, such as &quot;100%&quot;.</extracomment>
        <translation>Zoom %1</translation>
    </message>
    <message>
        <source>Zoom %1 (Ctrl+wheel, Ctrl+=, Ctrl+-, Ctrl+0: 100%, Ctrl+9: fit the whole campsite)</source>
        <extracomment>%1 is the zoom, such as &quot;100%&quot;; the keys&apos; names are those of the keyboard.</extracomment>
        <translation>Zoom %1 (Strg+Mausrad, Strg+=, Strg+-, Strg+0: 100 %, Strg+9: ganzen Zeltplatz zeigen)</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>The undo button&apos;s hint: %1 is the step it undoes, such as &quot;Move Image1&quot;.</extracomment>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Nichts rückgängig zu machen</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>The redo button&apos;s hint: %1 is the step it redoes, such as &quot;Move Image1&quot;.</extracomment>
        <translation>Wiederholen: %1</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Nichts zu wiederholen</translation>
    </message>
    <message>
        <source>Tentwise
A campsite layout designer by Fernwick Scout Software</source>
        <extracomment>The About box; Tentwise is the program&apos;s name, Fernwick Scout Software its maker&apos;s.</extracomment>
        <translation>Tentwise
Ein Zeltplatz-Planer von Fernwick Scout Software</translation>
    </message>
    <message>
        <source>Untitled</source>
        <extracomment>The print job&apos;s and the printed page&apos;s name of a campsite never saved.</extracomment>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Save changes to the campsite?</source>
        <translation>Änderungen am Zeltplatz speichern?</translation>
    </message>
</context>
<context>
    <name>TInspectorFm</name>
    <message>
        <source>Enter: edit the value, F11: back to the designer</source>
        <extracomment>Said by screen readers for the inspector&apos;s grid: the keys it answers to.</extracomment>
        <translation>Eingabe: Wert bearbeiten, F11: zurück zum Designer</translation>
    </message>
</context>
<context>
    <name>fernwick::SplashWindow</name>
    <message>
        <source>Fernwick Scout Software © 2026. All rights reserved.</source>
        <extracomment>The maker&apos;s notice on the splash card, 372 pixels wide.</extracomment>
        <translation>Fernwick Scout Software © 2026. Alle Rechte vorbehalten.</translation>
    </message>
</context>
</TS>
