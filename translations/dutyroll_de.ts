<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
    <name>NameList</name>
    <message>
        <source>List index out of bounds (%1)</source>
        <extracomment>%1 is the position asked for, counted from 0</extracomment>
        <translation>Listenindex außerhalb des gültigen Bereichs (%1)</translation>
    </message>
</context>
<context>
    <name>PageExport</name>
    <message>
        <source>The page has no size</source>
        <translation>Die Seite hat keine Größe</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Windows MetaFiles (*.WMF);;All Files (*)</source>
        <extracomment>A save dialog&apos;s filters: translate the descriptions, keep &quot;;;&quot; and the patterns in brackets as they are</extracomment>
        <translation>Windows-Metadateien (*.WMF);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>JPEG Files (*.jpg *.jpeg);;All Files (*)</source>
        <extracomment>A save dialog&apos;s filters: translate the descriptions, keep &quot;;;&quot; and the patterns in brackets as they are</extracomment>
        <translation>JPEG-Dateien (*.jpg *.jpeg);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;All Files (*)</source>
        <extracomment>A save dialog&apos;s filters: translate the descriptions, keep &quot;;;&quot; and the patterns in brackets as they are</extracomment>
        <translation>PDF-Dateien (*.pdf);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>PagePdf</name>
    <message>
        <source>Failed to Save Stream</source>
        <translation>Datenstrom konnte nicht gespeichert werden</translation>
    </message>
</context>
<context>
    <name>PatrolStore</name>
    <message>
        <source>Unable to write to %1</source>
        <extracomment>%1 is a file&apos;s name</extracomment>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>RosterComposition</name>
    <message>
        <source>Sunday</source>
        <extracomment>A day&apos;s heading in the roster</extracomment>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>[Breakfast]</source>
        <extracomment>A meal&apos;s heading under a day in the roster, in brackets</extracomment>
        <translation>[Frühstück]</translation>
    </message>
    <message>
        <source>[Lunch]</source>
        <extracomment>A meal&apos;s heading under a day in the roster, in brackets</extracomment>
        <translation>[Mittagessen]</translation>
    </message>
    <message>
        <source>[Dinner]</source>
        <extracomment>A meal&apos;s heading under a day in the roster, in brackets</extracomment>
        <translation>[Abendessen]</translation>
    </message>
    <message>
        <source>Cook: %1</source>
        <extracomment>A line of the roster: %1 is the scout who cooks the meal</extracomment>
        <translation>Koch: %1</translation>
    </message>
    <message>
        <source>Cleanup: %1</source>
        <extracomment>A line of the roster: %1 is the scout who cleans up after the meal</extracomment>
        <translation>Abwasch: %1</translation>
    </message>
    <message>
        <source>Meals</source>
        <extracomment>The heading of the roster&apos;s menu, which draws a meal for each day</extracomment>
        <translation>Mahlzeiten</translation>
    </message>
    <message>
        <source>Snacks</source>
        <extracomment>A heading in the roster, over the snacks the patrol brings</extracomment>
        <translation>Snacks</translation>
    </message>
    <message>
        <source>Drinks</source>
        <extracomment>A heading in the roster, over the drinks the patrol brings</extracomment>
        <translation>Getränke</translation>
    </message>
</context>
<context>
    <name>RosterDocument</name>
    <message>
        <source>RichEdit line insertion error</source>
        <translation>Fehler beim Einfügen einer Zeile in den Text</translation>
    </message>
</context>
<context>
    <name>RosterRecovery</name>
    <message>
        <source>Recover the unsaved roster from %1?</source>
        <extracomment>Asked at start; %1 is the date and time the unsaved roster was last kept</extracomment>
        <translation>Den nicht gespeicherten Dienstplan vom %1 wiederherstellen?</translation>
    </message>
</context>
<context>
    <name>RosterSettings</name>
    <message>
        <source>%1 can not be read. It is left as it is and not written</source>
        <extracomment>%1 is the full path of the file that keeps the patrol</extracomment>
        <translation>%1 kann nicht gelesen werden. Die Datei bleibt unverändert und wird nicht überschrieben</translation>
    </message>
    <message>
        <source>%1 can not be read. It is kept as %2</source>
        <extracomment>%1 is the full path of the file that keeps the patrol, %2 where it was moved to</extracomment>
        <translation>%1 kann nicht gelesen werden. Die Datei wird als %2 aufbewahrt</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <extracomment>%1 is a file&apos;s name</extracomment>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>RtfWriter</name>
    <message>
        <source>Failed to Save Stream</source>
        <translation>Datenstrom konnte nicht gespeichert werden</translation>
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
    <name>SettingsFile</name>
    <message>
        <source>Unable to write to %1</source>
        <extracomment>%1 is a file&apos;s name</extracomment>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>StagedPages</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <extracomment>%1 is a file&apos;s full path, %2 the reason the system gives</extracomment>
        <translation>Datei &quot;%1&quot; kann nicht erstellt werden. %2</translation>
    </message>
    <message>
        <source>Cannot save page %1 as &quot;%2&quot;. %3</source>
        <extracomment>%1 is the page&apos;s number, %2 the file&apos;s full path, %3 the reason the system gives</extracomment>
        <translation>Seite %1 kann nicht als &quot;%2&quot; gespeichert werden. %3</translation>
    </message>
</context>
<context>
    <name>SuggestionCombo</name>
    <message>
        <source>Suggestions</source>
        <extracomment>Stands in an empty box of suggestions to pick from</extracomment>
        <translation>Vorschläge</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Click Here to continue...</source>
        <extracomment>The hint of a picture button that turns to the next page of the wizard</extracomment>
        <translation>Zum Fortfahren hier klicken...</translation>
    </message>
    <message>
        <source>Click to go back...</source>
        <extracomment>The hint of a picture button that turns back to the page before</extracomment>
        <translation>Zum Zurückgehen klicken...</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <extracomment>A key as a screen reader says it: the Alt key with the right arrow key</extracomment>
        <translation>Alt+Rechts</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <extracomment>A key as a screen reader says it: the Alt key with the left arrow key</extracomment>
        <translation>Alt+Links</translation>
    </message>
    <message>
        <source>Insert</source>
        <extracomment>A key as a screen reader says it: the Insert key</extracomment>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>A key as a screen reader says it: the Delete key</extracomment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>%1: %2, %3: %4</source>
        <extracomment>A list&apos;s keys as a screen reader reads them: %1 the add key, %2 the add button&apos;s name, %3 the delete key, %4 the delete button&apos;s name</extracomment>
        <translation>%1: %2, %3: %4</translation>
    </message>
    <message>
        <source>Patrolia</source>
        <extracomment>The program&apos;s name, the window&apos;s title</extracomment>
        <translation>Patrolia</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <extracomment>A button 97 pixels wide</extracomment>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Patrolia by Fernwick Scout Software © 2026</source>
        <extracomment>The credit line at the window&apos;s foot, in a space 297 pixels wide</extracomment>
        <translation>Patrolia von Fernwick Scout Software © 2026</translation>
    </message>
    <message>
        <source>Rich Text (*.rtf)</source>
        <extracomment>The save dialog&apos;s filter: translate the description, keep the pattern in brackets</extracomment>
        <translation>Rich-Text-Format (*.rtf)</translation>
    </message>
    <message>
        <source>Welcome to Patrolia. This program will allow you to create and save a roster as Rich Text for distribution. This program also allows you to print the roster(s) out for your patrol. All you have to do is fill out some text boxes and add some data and you will have an official Boy Scout roster.</source>
        <extracomment>The welcome page&apos;s text, in a space of 505 by 41 pixels</extracomment>
        <translation>Willkommen bei Patrolia. Mit diesem Programm erstellst du einen Dienstplan und speicherst ihn als Rich Text zum Verteilen. Du kannst den Dienstplan auch für deine Sippe ausdrucken. Fülle einfach ein paar Textfelder aus, gib einige Angaben ein, und schon hast du einen offiziellen Pfadfinder-Dienstplan.</translation>
    </message>
    <message>
        <source>Click Here to continue</source>
        <translation>Zum Fortfahren hier klicken</translation>
    </message>
    <message>
        <source>What is the title of the roster going to be?</source>
        <translation>Wie soll der Dienstplan heißen?</translation>
    </message>
    <message>
        <source>What days are in the outing?</source>
        <translation>Welche Tage gehören zum Lager?</translation>
    </message>
    <message>
        <source>Days</source>
        <extracomment>The caption of the group of day boxes</extracomment>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Sunday</source>
        <extracomment>A day&apos;s check box, 97 pixels wide</extracomment>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>A campsite</source>
        <extracomment>What a picture shows, said by screen readers</extracomment>
        <translation>Ein Zeltplatz</translation>
    </message>
    <message>
        <source>What meals are involved?</source>
        <extracomment>A label 129 pixels wide</extracomment>
        <translation>Welche Mahlzeiten?</translation>
    </message>
    <message>
        <source>Breakfast</source>
        <extracomment>A meal&apos;s check box, 97 pixels wide</extracomment>
        <translation>Frühstück</translation>
    </message>
    <message>
        <source>Lunch</source>
        <translation>Mittagessen</translation>
    </message>
    <message>
        <source>Dinner</source>
        <translation>Abendessen</translation>
    </message>
    <message>
        <source>A cooking pot</source>
        <extracomment>What a picture shows, said by screen readers</extracomment>
        <translation>Ein Kochtopf</translation>
    </message>
    <message>
        <source>Who are some of the people in your patrol?</source>
        <translation>Wer gehört alles zu deiner Sippe?</translation>
    </message>
    <message>
        <source>Add a Scout Name...</source>
        <translation>Namen hinzufügen...</translation>
    </message>
    <message>
        <source>Delete the Selected name(s)</source>
        <translation>Ausgewählte Namen löschen</translation>
    </message>
    <message>
        <source>Delete the Selected</source>
        <extracomment>The hint of the buttons that delete the selected meals of a list</extracomment>
        <translation>Ausgewählte löschen</translation>
    </message>
    <message>
        <source>What are some breakfast meals?</source>
        <translation>Was gibt es zum Frühstück?</translation>
    </message>
    <message>
        <source>Add a Breakfast Meal...</source>
        <translation>Frühstücksgericht hinzufügen...</translation>
    </message>
    <message>
        <source>Delete the Selected breakfast meal(s)</source>
        <translation>Ausgewählte löschen (Frühstück)</translation>
    </message>
    <message>
        <source>Breakfast suggestions</source>
        <extracomment>The name screen readers say for a box of suggested meals</extracomment>
        <translation>Vorschläge fürs Frühstück</translation>
    </message>
    <message>
        <source>What are some lunch meals?</source>
        <translation>Was gibt es zum Mittagessen?</translation>
    </message>
    <message>
        <source>Add a Lunch Meal...</source>
        <translation>Mittagsgericht hinzufügen...</translation>
    </message>
    <message>
        <source>Delete the Selected lunch meal(s)</source>
        <translation>Ausgewählte löschen (Mittagessen)</translation>
    </message>
    <message>
        <source>Lunch suggestions</source>
        <extracomment>The name screen readers say for a box of suggested meals</extracomment>
        <translation>Vorschläge fürs Mittagessen</translation>
    </message>
    <message>
        <source>What are some dinner meals?</source>
        <translation>Was gibt es zum Abendessen?</translation>
    </message>
    <message>
        <source>Add a Dinner Meal...</source>
        <translation>Abendgericht hinzufügen...</translation>
    </message>
    <message>
        <source>Delete the Selected dinner meal(s)</source>
        <translation>Ausgewählte löschen (Abendessen)</translation>
    </message>
    <message>
        <source>Dinner suggestions</source>
        <extracomment>The name screen readers say for a box of suggested meals</extracomment>
        <translation>Vorschläge fürs Abendessen</translation>
    </message>
    <message>
        <source>What are some snacks?</source>
        <translation>Welche Snacks gibt es?</translation>
    </message>
    <message>
        <source>Snack suggestions</source>
        <extracomment>The name screen readers say for a box of suggested snacks</extracomment>
        <translation>Vorschläge für Snacks</translation>
    </message>
    <message>
        <source>What are some drinks?</source>
        <translation>Welche Getränke gibt es?</translation>
    </message>
    <message>
        <source>Drink suggestions</source>
        <extracomment>The name screen readers say for a box of suggested drinks</extracomment>
        <translation>Vorschläge für Getränke</translation>
    </message>
    <message>
        <source>Roster</source>
        <extracomment>The name screen readers say for the editor of the composed roster</extracomment>
        <translation>Dienstplan</translation>
    </message>
    <message>
        <source>Print/Preview this document</source>
        <translation>Dokument drucken/Vorschau anzeigen</translation>
    </message>
    <message>
        <source>Save this Document...</source>
        <translation>Dieses Dokument speichern...</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <extracomment>A button 33 pixels wide that composes the roster again, with new draws</extracomment>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>The roster is completed. You may edit this above and save and/or print this roster.</source>
        <extracomment>A label 401 pixels wide</extracomment>
        <translation>Der Plan ist fertig. Du kannst ihn oben bearbeiten, speichern und/oder drucken.</translation>
    </message>
    <message>
        <source>New Roster</source>
        <extracomment>A button 65 pixels wide</extracomment>
        <translation>Neuer Plan</translation>
    </message>
    <message>
        <source>Start a New Roster...</source>
        <translation>Neuen Dienstplan beginnen...</translation>
    </message>
    <message>
        <source>Scout Name (First) (Last)</source>
        <extracomment>The title of the prompt for a scout&apos;s first and last name</extracomment>
        <translation>Name (Vorname) (Nachname)</translation>
    </message>
    <message>
        <source>What is the scout&apos;s name?</source>
        <translation>Wie heißt das Sippenmitglied?</translation>
    </message>
    <message>
        <source>Breakfast-Type meal</source>
        <extracomment>The title of the prompt for a meal</extracomment>
        <translation>Frühstücksgericht</translation>
    </message>
    <message>
        <source>What is the meal?</source>
        <translation>Welches Gericht ist es?</translation>
    </message>
    <message>
        <source>Lunch-Type meal</source>
        <extracomment>The title of the prompt for a meal</extracomment>
        <translation>Mittagsgericht</translation>
    </message>
    <message>
        <source>Dinner-Type meal</source>
        <extracomment>The title of the prompt for a meal</extracomment>
        <translation>Abendgericht</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Show Welcome Screen</source>
        <extracomment>A check box 225 pixels wide</extracomment>
        <translation>Begrüßung anzeigen</translation>
    </message>
    <message>
        <source>Fair Duties</source>
        <extracomment>A check box 225 pixels wide: share the cooking and cleanup duties evenly</extracomment>
        <translation>Faire Dienste</translation>
    </message>
    <message>
        <source>Share cooking and cleanup evenly...</source>
        <translation>Koch- und Spüldienst gerecht verteilen...</translation>
    </message>
    <message>
        <source>Remember the Patrol</source>
        <extracomment>A check box 225 pixels wide: keep the patrol&apos;s names and meals for the next run</extracomment>
        <translation>Sippe merken</translation>
    </message>
    <message>
        <source>Keep the patrol and meals for next time...</source>
        <translation>Sippe und Mahlzeiten fürs nächste Mal behalten...</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A button 75 pixels wide</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TGoPageForm</name>
    <message>
        <source>Go to Page Number</source>
        <translation>Gehe zu Seite</translation>
    </message>
    <message>
        <source>Page Number</source>
        <translation>Seitennummer</translation>
    </message>
    <message>
        <source>Page Number:</source>
        <translation>Seitennummer:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TPreviewForm</name>
    <message>
        <source>%1%</source>
        <extracomment>A zoom in percent; %1 is the number</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Fit To Page</source>
        <extracomment>An entry of the zoom list</extracomment>
        <translation>Ganze Seite</translation>
    </message>
    <message>
        <source>Fit To Width</source>
        <translation>Seitenbreite</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>An entry of the zoom list: the zoom set by the zoom tools</extracomment>
        <translation>Eigener Wert</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print the Current Document</source>
        <translation>Aktuelles Dokument drucken</translation>
    </message>
    <message>
        <source>Pre&amp;v</source>
        <extracomment>The previous page</extracomment>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Move to Previous Page in Document</source>
        <translation>Zur vorherigen Seite des Dokuments</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <extracomment>The next page</extracomment>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Advance to Next Page in Document</source>
        <translation>Zur nächsten Seite des Dokuments</translation>
    </message>
    <message>
        <source>Fit to Page</source>
        <translation>An Seite anpassen</translation>
    </message>
    <message>
        <source>Fit to Width</source>
        <translation>An Breite anpassen</translation>
    </message>
    <message>
        <source>Grid</source>
        <extracomment>A button that shows a grid over the page</extracomment>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Turns Grid On/Off</source>
        <translation>Schaltet das Raster ein/aus</translation>
    </message>
    <message>
        <source>Selects the Zoom Tool to zoom in or out</source>
        <translation>Wählt das Zoomwerkzeug zum Vergrößern oder Verkleinern</translation>
    </message>
    <message>
        <source>Zoom Tool</source>
        <translation>Zoomwerkzeug</translation>
    </message>
    <message>
        <source>Rectangle Zoom Tool</source>
        <extracomment>A tool that zooms to the rectangle drawn with it</extracomment>
        <translation>Rechteck-Zoomwerkzeug</translation>
    </message>
    <message>
        <source>Selects the Hand Tool to pan across the Page</source>
        <translation>Wählt das Handwerkzeug zum Verschieben der Seite</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <extracomment>A button that opens the preview&apos;s menu of saving and copying</extracomment>
        <translation>&amp;Menü</translation>
    </message>
    <message>
        <source>&amp;Save all pages as EMF</source>
        <translation>Alle Seiten als &amp;EMF speichern</translation>
    </message>
    <message>
        <source>S&amp;ave all pages as Jpeg</source>
        <translation>Alle Seiten als &amp;JPEG speichern</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Als PDF speichern...</translation>
    </message>
    <message>
        <source>Copy this page to Clipboard as EMF</source>
        <translation>Diese Seite als EMF in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy this page to Clipboard as Jpeg</source>
        <translation>Diese Seite als JPEG in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <extracomment>A menu entry that closes the preview</extracomment>
        <translation>Sch&amp;ließen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Close the Print Preview window</source>
        <translation>Druckvorschau schließen</translation>
    </message>
    <message>
        <source>Go to First Page in Document</source>
        <translation>Zur ersten Seite des Dokuments</translation>
    </message>
    <message>
        <source>#</source>
        <extracomment>A narrow button that asks for a page number to go to</extracomment>
        <translation>#</translation>
    </message>
    <message>
        <source>Go to Page by Page Number</source>
        <translation>Über die Seitennummer zu einer Seite gehen</translation>
    </message>
    <message>
        <source>Go to Last Page in Document</source>
        <translation>Zur letzten Seite des Dokuments</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>In the status bar, at least 110 pixels wide: %1 is the page on view, %2 the page count</extracomment>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>TPreviewPrinter</name>
    <message>
        <source>Error</source>
        <extracomment>A message box&apos;s title</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Error on getting preview form</source>
        <translation>Fehler beim Öffnen der Druckvorschau</translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Derzeit ist kein Standarddrucker ausgewählt</translation>
    </message>
    <message>
        <source>NO PRINTERS AVAILABLE</source>
        <translation>KEINE DRUCKER VERFÜGBAR</translation>
    </message>
    <message>
        <source>Cannot start a print job on &quot;%1&quot;</source>
        <extracomment>%1 is the printer&apos;s name</extracomment>
        <translation>Auf &quot;%1&quot; kann kein Druckauftrag gestartet werden</translation>
    </message>
    <message>
        <source>Cannot print on &quot;%1&quot;</source>
        <extracomment>%1 is the printer&apos;s name</extracomment>
        <translation>Auf &quot;%1&quot; kann nicht gedruckt werden</translation>
    </message>
</context>
<context>
    <name>TTextOptions</name>
    <message>
        <source>Printed with Patrolia, made by Fernwick Scout Software</source>
        <extracomment>Printed at the foot of every roster page, where a page number would stand</extracomment>
        <translation>Gedruckt mit Patrolia von Fernwick Scout Software</translation>
    </message>
</context>
<context>
    <name>WizardRecovery</name>
    <message>
        <source>The recovery copy can not be read</source>
        <translation>Die Wiederherstellungskopie kann nicht gelesen werden</translation>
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
