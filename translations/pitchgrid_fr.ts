<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CampsiteDocument</name>
    <message>
        <source>Move %1</source>
        <extracomment>An undo step: %1 names the objects, &quot;Image1&quot; or &quot;3 objects&quot;.</extracomment>
        <translation>Déplacer %1</translation>
    </message>
    <message numerus="yes">
        <source>%n objects</source>
        <extracomment>How an undo step names more than one object.</extracomment>
        <translation>
            <numerusform>%n objet</numerusform>
            <numerusform>%n objets</numerusform>
        </translation>
    </message>
    <message>
        <source>Place %1</source>
        <extracomment>An undo step: %1 is the placed object&apos;s name, such as &quot;Image1&quot;.</extracomment>
        <translation>Placer %1</translation>
    </message>
    <message>
        <source>Paste %1</source>
        <extracomment>An undo step: %1 names the objects, &quot;Image1&quot; or &quot;3 objects&quot;.</extracomment>
        <translation>Coller %1</translation>
    </message>
    <message>
        <source>Resize %1</source>
        <extracomment>An undo step: %1 is the object&apos;s name, such as &quot;Image1&quot;.</extracomment>
        <translation>Redimensionner %1</translation>
    </message>
    <message>
        <source>Cut %1</source>
        <extracomment>An undo step: %1 names the objects, &quot;Image1&quot; or &quot;3 objects&quot;.</extracomment>
        <translation>Couper %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <extracomment>An undo step: %1 names the objects, &quot;Image1&quot; or &quot;3 objects&quot;.</extracomment>
        <translation>Supprimer %1</translation>
    </message>
    <message>
        <source>Set %1 of %2</source>
        <extracomment>An undo step: %1 is a property (&quot;Left&quot;, &quot;Caption&quot;), %2 names the objects.</extracomment>
        <translation>Modifier %1 de %2</translation>
    </message>
</context>
<context>
    <name>CampsiteFile</name>
    <message>
        <source>Campsites (*.gnd)</source>
        <extracomment>The file dialogs&apos; file type: translate the description only, keep &quot;(*.gnd)&quot; as it is.</extracomment>
        <translation>Terrains de camp (*.gnd)</translation>
    </message>
    <message>
        <source>%1 can not be read</source>
        <extracomment>%1 is the file&apos;s full path.</extracomment>
        <translation>Impossible de lire %1</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <extracomment>Saving a campsite failed while writing its objects.</extracomment>
        <translation>Erreur d&apos;écriture du flux</translation>
    </message>
</context>
<context>
    <name>CampsiteRecovery</name>
    <message>
        <source>Recover the unsaved campsite from %1?</source>
        <extracomment>Asked at start: %1 is the date and time the recovery copy was written.</extracomment>
        <translation>Récupérer le terrain de camp non enregistré du %1&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Recover</source>
        <extracomment>A button of the question whether to recover unsaved work at start.</extracomment>
        <translation>Récupérer</translation>
    </message>
    <message>
        <source>Discard</source>
        <extracomment>A button of the question whether to recover unsaved work at start: drops the copy.</extracomment>
        <translation>Abandonner</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Out of memory</source>
        <extracomment>An error message; the error box adds the full stop.</extracomment>
        <translation>Mémoire insuffisante</translation>
    </message>
</context>
<context>
    <name>InspectorRows</name>
    <message>
        <source>Height</source>
        <extracomment>A property in the Object Inspector: an object&apos;s height in pixels.</extracomment>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Left</source>
        <extracomment>A property in the Object Inspector: an object&apos;s distance from the left edge.</extracomment>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Top</source>
        <extracomment>A property in the Object Inspector: an object&apos;s distance from the top edge.</extracomment>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Width</source>
        <extracomment>A property in the Object Inspector: an object&apos;s width in pixels.</extracomment>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Caption</source>
        <extracomment>A property in the Object Inspector: a label&apos;s text.</extracomment>
        <translation>Texte</translation>
    </message>
    <message>
        <source>%1 is illegal (%2)</source>
        <extracomment>%1 is the value typed in the Object Inspector, %2 the property it was typed for.</extracomment>
        <translation>%1 n&apos;est pas valide (%2)</translation>
    </message>
</context>
<context>
    <name>LayoutExport</name>
    <message>
        <source>Cannot write &quot;%1&quot;</source>
        <extracomment>%1 is the file&apos;s full path.</extracomment>
        <translation>Impossible d&apos;écrire &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <extracomment>An error message; the error box adds the full stop.</extracomment>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>PNG picture (*.png);;SVG drawing (*.svg);;PDF document (*.pdf);;All files (*)</source>
        <extracomment>The export dialog&apos;s file types: translate the descriptions only, and keep the patterns in parentheses and the &quot;;;&quot; between the types exactly as they are.</extracomment>
        <translation>Image PNG (*.png);;Dessin SVG (*.svg);;Document PDF (*.pdf);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Cannot export &quot;%1&quot;: the name must end in .png, .svg or .pdf</source>
        <extracomment>%1 is the file&apos;s name; keep the suffixes .png, .svg and .pdf as they are.</extracomment>
        <translation>Impossible d&apos;exporter &quot;%1&quot;&#xa0;: le nom doit se terminer par .png, .svg ou .pdf</translation>
    </message>
    <message>
        <source>The camp ground has no area to export</source>
        <translation>Le terrain de camp n&apos;a aucune surface à exporter</translation>
    </message>
</context>
<context>
    <name>LayoutPrint</name>
    <message>
        <source>Cannot print on %1</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>Impossible d&apos;imprimer sur %1</translation>
    </message>
</context>
<context>
    <name>LayoutTransfer</name>
    <message>
        <source>Reading the campsite...</source>
        <translation>Lecture du terrain de camp...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The button that stops reading a campsite file.</extracomment>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ObjectStreamError</name>
    <message>
        <source>Class %1 not found</source>
        <extracomment>%1 is the class name the pasted data gives, such as &quot;TButton&quot;.</extracomment>
        <translation>Classe %1 introuvable</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid component name</source>
        <extracomment>%1 is an object&apos;s name as the pasted data gives it.</extracomment>
        <translation>&apos;%1&apos; n&apos;est pas un nom de composant valide</translation>
    </message>
    <message>
        <source>Error reading %1.%2: Property %2 does not exist</source>
        <extracomment>%1 is an object&apos;s name, %2 a property name from the pasted data; keep the names.</extracomment>
        <translation>Erreur de lecture de %1.%2&#xa0;: la propriété %2 n&apos;existe pas</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Erreur de lecture du flux</translation>
    </message>
    <message>
        <source>Invalid stream format</source>
        <translation>Format de flux incorrect</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Valeur de propriété incorrecte</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s full path, %2 the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>Impossible de créer le fichier &quot;%1&quot;. %2</translation>
    </message>
</context>
<context>
    <name>StageAccessible</name>
    <message>
        <source>%1: %2</source>
        <extracomment>Said by screen readers for a label on the campsite: %1 is its name, %2 its text.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TDsnInspector</name>
    <message>
        <source>Object Inspector</source>
        <extracomment>The title of the tool window that lists the selected objects&apos; properties.</extracomment>
        <translation>Inspecteur d&apos;objets</translation>
    </message>
    <message>
        <source>Properties</source>
        <extracomment>The heading of the inspector&apos;s column of property names, 80 pixels wide.</extracomment>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Values</source>
        <extracomment>The heading of the inspector&apos;s column of values, 100 pixels wide.</extracomment>
        <translation>Valeurs</translation>
    </message>
</context>
<context>
    <name>TDsnStage</name>
    <message>
        <source>Scroll the campsite sideways</source>
        <extracomment>Said by screen readers for the layout area&apos;s horizontal scroll bar.</extracomment>
        <translation>Faire défiler le terrain de camp horizontalement</translation>
    </message>
    <message>
        <source>Scroll the campsite up and down</source>
        <extracomment>Said by screen readers for the layout area&apos;s vertical scroll bar.</extracomment>
        <translation>Faire défiler le terrain de camp verticalement</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Picture %1 is missing</source>
        <extracomment>%1 is the picture&apos;s resource path, such as &quot;:/campsite/tent.bmp&quot;.</extracomment>
        <translation>L&apos;image %1 est introuvable</translation>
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
        <translation>Bouton de placement temporaire</translation>
    </message>
    <message>
        <source>Add a Tent</source>
        <extracomment>A palette button, 90 pixels wide.</extracomment>
        <translation>Tente</translation>
    </message>
    <message>
        <source>Add a Popup</source>
        <extracomment>A palette button, 90 pixels wide. A popup is a pop-up tent.</extracomment>
        <translation>Pop-up</translation>
    </message>
    <message>
        <source>Add a &apos;Fall In&apos; site</source>
        <extracomment>A palette button, 90 pixels wide. The &apos;Fall In&apos; site is where the scouts line up.</extracomment>
        <translation>Rassemblement</translation>
    </message>
    <message>
        <source>Add a Fire Circle</source>
        <extracomment>A palette button, 90 pixels wide.</extracomment>
        <translation>Feu de camp</translation>
    </message>
    <message>
        <source>Add Hills</source>
        <extracomment>A palette button, 90 pixels wide.</extracomment>
        <translation>Collines</translation>
    </message>
    <message>
        <source>Add a Label</source>
        <extracomment>A palette button, 90 pixels wide. A label is a text placed on the campsite.</extracomment>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>To Delete an object, press the &quot;DELETE&quot; KEY</source>
        <extracomment>The hint under the layout area, one line of 536 pixels; &quot;DELETE&quot; is the key&apos;s name.</extracomment>
        <translation>Pour supprimer un objet, appuyez sur la TOUCHE &quot;SUPPR&quot;</translation>
    </message>
    <message>
        <source>Camp Grounds</source>
        <extracomment>The title drawn in the middle of the layout area (and of its exports and print).</extracomment>
        <translation>Terrain de camp</translation>
    </message>
    <message>
        <source>Drag your tent, popup, site, or fire circle here...</source>
        <translation>Faites glisser ici votre tente, pop-up, rassemblement ou feu de camp...</translation>
    </message>
    <message>
        <source>Designing Off/On</source>
        <extracomment>The hint of the design switch, which turns design mode off and on.</extracomment>
        <translation>Mode conception arrêt/marche</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>A button 41 pixels wide.</extracomment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Open a Campsite</source>
        <translation>Ouvrir un terrain de camp</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>A button 41 pixels wide.</extracomment>
        <translation>Enreg.</translation>
    </message>
    <message>
        <source>Save a Campsite</source>
        <translation>Enregistrer un terrain de camp</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Share</source>
        <extracomment>A button 41 pixels wide that opens the menu of Print... and Export...</extracomment>
        <translation>Publier</translation>
    </message>
    <message>
        <source>Print or Export the Campsite</source>
        <translation>Imprimer ou exporter le terrain de camp</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporter...</translation>
    </message>
    <message>
        <source>%1 (Insert: place the chosen object, F11: Object Inspector)</source>
        <extracomment>Said by screen readers for the layout area: %1 is its hint, then the keys it answers to.</extracomment>
        <translation>%1 (Inser&#xa0;: placer l&apos;objet choisi, F11&#xa0;: inspecteur d&apos;objets)</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>A button 41 pixels wide.</extracomment>
        <translation>Annul.</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>A button 41 pixels wide.</extracomment>
        <translation>Rétab.</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <extracomment>Zooms to 100%.</extracomment>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Fit the Whole Campsite</source>
        <translation>Voir tout le terrain</translation>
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
        <translation>Zoom %1 (Ctrl+molette, Ctrl+=, Ctrl+-, Ctrl+0&#xa0;: 100&#xa0;%, Ctrl+9&#xa0;: tout le terrain)</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>The undo button&apos;s hint: %1 is the step it undoes, such as &quot;Move Image1&quot;.</extracomment>
        <translation>Annuler %1</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Rien à annuler</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>The redo button&apos;s hint: %1 is the step it redoes, such as &quot;Move Image1&quot;.</extracomment>
        <translation>Rétablir %1</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Rien à rétablir</translation>
    </message>
    <message>
        <source>Tentwise
A campsite layout designer by Fernwick Scout Software</source>
        <extracomment>The About box; Tentwise is the program&apos;s name, Fernwick Scout Software its maker&apos;s.</extracomment>
        <translation>Tentwise
Conception de plans de terrain de camp, par Fernwick Scout Software</translation>
    </message>
    <message>
        <source>Untitled</source>
        <extracomment>The print job&apos;s and the printed page&apos;s name of a campsite never saved.</extracomment>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Save changes to the campsite?</source>
        <translation>Enregistrer les modifications du terrain de camp&#xa0;?</translation>
    </message>
</context>
<context>
    <name>TInspectorFm</name>
    <message>
        <source>Enter: edit the value, F11: back to the designer</source>
        <extracomment>Said by screen readers for the inspector&apos;s grid: the keys it answers to.</extracomment>
        <translation>Entrée&#xa0;: modifier la valeur, F11&#xa0;: retour au concepteur</translation>
    </message>
</context>
<context>
    <name>fernwick::SplashWindow</name>
    <message>
        <source>Fernwick Scout Software © 2026. All rights reserved.</source>
        <extracomment>The maker&apos;s notice on the splash card, 372 pixels wide.</extracomment>
        <translation>Fernwick Scout Software © 2026. Tous droits réservés.</translation>
    </message>
</context>
</TS>
