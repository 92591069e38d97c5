<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
    <name>NameList</name>
    <message>
        <source>List index out of bounds (%1)</source>
        <extracomment>%1 is the position asked for, counted from 0</extracomment>
        <translation>Indice de liste hors limites (%1)</translation>
    </message>
</context>
<context>
    <name>PageExport</name>
    <message>
        <source>The page has no size</source>
        <translation>La page n&apos;a pas de taille</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Windows MetaFiles (*.WMF);;All Files (*)</source>
        <extracomment>A save dialog&apos;s filters: translate the descriptions, keep &quot;;;&quot; and the patterns in brackets as they are</extracomment>
        <translation>Métafichiers Windows (*.WMF);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>JPEG Files (*.jpg *.jpeg);;All Files (*)</source>
        <extracomment>A save dialog&apos;s filters: translate the descriptions, keep &quot;;;&quot; and the patterns in brackets as they are</extracomment>
        <translation>Fichiers JPEG (*.jpg *.jpeg);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;All Files (*)</source>
        <extracomment>A save dialog&apos;s filters: translate the descriptions, keep &quot;;;&quot; and the patterns in brackets as they are</extracomment>
        <translation>Fichiers PDF (*.pdf);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>PagePdf</name>
    <message>
        <source>Failed to Save Stream</source>
        <translation>Échec de l&apos;enregistrement du flux</translation>
    </message>
</context>
<context>
    <name>PatrolStore</name>
    <message>
        <source>Unable to write to %1</source>
        <extracomment>%1 is a file&apos;s name</extracomment>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
</context>
<context>
    <name>RosterComposition</name>
    <message>
        <source>Sunday</source>
        <extracomment>A day&apos;s heading in the roster</extracomment>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>[Breakfast]</source>
        <extracomment>A meal&apos;s heading under a day in the roster, in brackets</extracomment>
        <translation>[Petit-déjeuner]</translation>
    </message>
    <message>
        <source>[Lunch]</source>
        <extracomment>A meal&apos;s heading under a day in the roster, in brackets</extracomment>
        <translation>[Déjeuner]</translation>
    </message>
    <message>
        <source>[Dinner]</source>
        <extracomment>A meal&apos;s heading under a day in the roster, in brackets</extracomment>
        <translation>[Dîner]</translation>
    </message>
    <message>
        <source>Cook: %1</source>
        <extracomment>A line of the roster: %1 is the scout who cooks the meal</extracomment>
        <translation>Cuisine&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cleanup: %1</source>
        <extracomment>A line of the roster: %1 is the scout who cleans up after the meal</extracomment>
        <translation>Vaisselle&#xa0;: %1</translation>
    </message>
    <message>
        <source>Meals</source>
        <extracomment>The heading of the roster&apos;s menu, which draws a meal for each day</extracomment>
        <translation>Repas</translation>
    </message>
    <message>
        <source>Snacks</source>
        <extracomment>A heading in the roster, over the snacks the patrol brings</extracomment>
        <translation>En-cas</translation>
    </message>
    <message>
        <source>Drinks</source>
        <extracomment>A heading in the roster, over the drinks the patrol brings</extracomment>
        <translation>Boissons</translation>
    </message>
</context>
<context>
    <name>RosterDocument</name>
    <message>
        <source>RichEdit line insertion error</source>
        <translation>Erreur d&apos;insertion de ligne dans le RichEdit</translation>
    </message>
</context>
<context>
    <name>RosterRecovery</name>
    <message>
        <source>Recover the unsaved roster from %1?</source>
        <extracomment>Asked at start; %1 is the date and time the unsaved roster was last kept</extracomment>
        <translation>Récupérer le tableau de services non enregistré du %1&#xa0;?</translation>
    </message>
</context>
<context>
    <name>RosterSettings</name>
    <message>
        <source>%1 can not be read. It is left as it is and not written</source>
        <extracomment>%1 is the full path of the file that keeps the patrol</extracomment>
        <translation>Impossible de lire %1. Le fichier est laissé tel quel et n&apos;est pas réécrit</translation>
    </message>
    <message>
        <source>%1 can not be read. It is kept as %2</source>
        <extracomment>%1 is the full path of the file that keeps the patrol, %2 where it was moved to</extracomment>
        <translation>Impossible de lire %1. Le fichier est conservé sous le nom %2</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <extracomment>%1 is a file&apos;s name</extracomment>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
</context>
<context>
    <name>RtfWriter</name>
    <message>
        <source>Failed to Save Stream</source>
        <translation>Échec de l&apos;enregistrement du flux</translation>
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
    <name>SettingsFile</name>
    <message>
        <source>Unable to write to %1</source>
        <extracomment>%1 is a file&apos;s name</extracomment>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
</context>
<context>
    <name>StagedPages</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <extracomment>%1 is a file&apos;s full path, %2 the reason the system gives</extracomment>
        <translation>Impossible de créer le fichier &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot save page %1 as &quot;%2&quot;. %3</source>
        <extracomment>%1 is the page&apos;s number, %2 the file&apos;s full path, %3 the reason the system gives</extracomment>
        <translation>Impossible d&apos;enregistrer la page %1 sous &quot;%2&quot;. %3</translation>
    </message>
</context>
<context>
    <name>SuggestionCombo</name>
    <message>
        <source>Suggestions</source>
        <extracomment>Stands in an empty box of suggestions to pick from</extracomment>
        <translation>Suggestions</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Click Here to continue...</source>
        <extracomment>The hint of a picture button that turns to the next page of the wizard</extracomment>
        <translation>Cliquez ici pour continuer...</translation>
    </message>
    <message>
        <source>Click to go back...</source>
        <extracomment>The hint of a picture button that turns back to the page before</extracomment>
        <translation>Cliquez pour revenir en arrière...</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <extracomment>A key as a screen reader says it: the Alt key with the right arrow key</extracomment>
        <translation>Alt+Droite</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <extracomment>A key as a screen reader says it: the Alt key with the left arrow key</extracomment>
        <translation>Alt+Gauche</translation>
    </message>
    <message>
        <source>Insert</source>
        <extracomment>A key as a screen reader says it: the Insert key</extracomment>
        <translation>Inser</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>A key as a screen reader says it: the Delete key</extracomment>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>%1: %2, %3: %4</source>
        <extracomment>A list&apos;s keys as a screen reader reads them: %1 the add key, %2 the add button&apos;s name, %3 the delete key, %4 the delete button&apos;s name</extracomment>
        <translation>%1&#xa0;: %2, %3&#xa0;: %4</translation>
    </message>
    <message>
        <source>Patrolia</source>
        <extracomment>The program&apos;s name, the window&apos;s title</extracomment>
        <translation>Patrolia</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <extracomment>A button 97 pixels wide</extracomment>
        <translation>Préférences...</translation>
    </message>
    <message>
        <source>Patrolia by Fernwick Scout Software © 2026</source>
        <extracomment>The credit line at the window&apos;s foot, in a space 297 pixels wide</extracomment>
        <translation>Patrolia par Fernwick Scout Software © 2026</translation>
    </message>
    <message>
        <source>Rich Text (*.rtf)</source>
        <extracomment>The save dialog&apos;s filter: translate the description, keep the pattern in brackets</extracomment>
        <translation>Texte enrichi (*.rtf)</translation>
    </message>
    <message>
        <source>Welcome to Patrolia. This program will allow you to create and save a roster as Rich Text for distribution. This program also allows you to print the roster(s) out for your patrol. All you have to do is fill out some text boxes and add some data and you will have an official Boy Scout roster.</source>
        <extracomment>The welcome page&apos;s text, in a space of 505 by 41 pixels</extracomment>
        <translation>Bienvenue dans Patrolia. Ce programme vous permet de créer et d&apos;enregistrer un tableau de services en texte enrichi (RTF) à diffuser, et aussi de l&apos;imprimer pour votre patrouille. Il suffit de remplir quelques champs et d&apos;ajouter quelques données pour obtenir un tableau de services scout officiel.</translation>
    </message>
    <message>
        <source>Click Here to continue</source>
        <translation>Cliquez ici pour continuer</translation>
    </message>
    <message>
        <source>What is the title of the roster going to be?</source>
        <translation>Quel sera le titre du tableau&#xa0;?</translation>
    </message>
    <message>
        <source>What days are in the outing?</source>
        <translation>Quels sont les jours de la sortie&#xa0;?</translation>
    </message>
    <message>
        <source>Days</source>
        <extracomment>The caption of the group of day boxes</extracomment>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Sunday</source>
        <extracomment>A day&apos;s check box, 97 pixels wide</extracomment>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>A campsite</source>
        <extracomment>What a picture shows, said by screen readers</extracomment>
        <translation>Un terrain de camp</translation>
    </message>
    <message>
        <source>What meals are involved?</source>
        <extracomment>A label 129 pixels wide</extracomment>
        <translation>Quels repas&#xa0;?</translation>
    </message>
    <message>
        <source>Breakfast</source>
        <extracomment>A meal&apos;s check box, 97 pixels wide</extracomment>
        <translation>Petit-déjeuner</translation>
    </message>
    <message>
        <source>Lunch</source>
        <translation>Déjeuner</translation>
    </message>
    <message>
        <source>Dinner</source>
        <translation>Dîner</translation>
    </message>
    <message>
        <source>A cooking pot</source>
        <extracomment>What a picture shows, said by screen readers</extracomment>
        <translation>Une marmite</translation>
    </message>
    <message>
        <source>Who are some of the people in your patrol?</source>
        <translation>Qui fait partie de votre patrouille&#xa0;?</translation>
    </message>
    <message>
        <source>Add a Scout Name...</source>
        <translation>Ajouter le nom d&apos;un scout...</translation>
    </message>
    <message>
        <source>Delete the Selected name(s)</source>
        <translation>Supprimer le(s) nom(s) sélectionné(s)</translation>
    </message>
    <message>
        <source>Delete the Selected</source>
        <extracomment>The hint of the buttons that delete the selected meals of a list</extracomment>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <source>What are some breakfast meals?</source>
        <translation>Quels plats au petit-déjeuner&#xa0;?</translation>
    </message>
    <message>
        <source>Add a Breakfast Meal...</source>
        <translation>Ajouter un plat de petit-déjeuner...</translation>
    </message>
    <message>
        <source>Delete the Selected breakfast meal(s)</source>
        <translation>Supprimer le(s) plat(s) de petit-déjeuner sélectionné(s)</translation>
    </message>
    <message>
        <source>Breakfast suggestions</source>
        <extracomment>The name screen readers say for a box of suggested meals</extracomment>
        <translation>Suggestions pour le petit-déjeuner</translation>
    </message>
    <message>
        <source>What are some lunch meals?</source>
        <translation>Quels plats au déjeuner&#xa0;?</translation>
    </message>
    <message>
        <source>Add a Lunch Meal...</source>
        <translation>Ajouter un plat de déjeuner...</translation>
    </message>
    <message>
        <source>Delete the Selected lunch meal(s)</source>
        <translation>Supprimer le(s) plat(s) de déjeuner sélectionné(s)</translation>
    </message>
    <message>
        <source>Lunch suggestions</source>
        <extracomment>The name screen readers say for a box of suggested meals</extracomment>
        <translation>Suggestions pour le déjeuner</translation>
    </message>
    <message>
        <source>What are some dinner meals?</source>
        <translation>Quels plats au dîner&#xa0;?</translation>
    </message>
    <message>
        <source>Add a Dinner Meal...</source>
        <translation>Ajouter un plat de dîner...</translation>
    </message>
    <message>
        <source>Delete the Selected dinner meal(s)</source>
        <translation>Supprimer le(s) plat(s) de dîner sélectionné(s)</translation>
    </message>
    <message>
        <source>Dinner suggestions</source>
        <extracomment>The name screen readers say for a box of suggested meals</extracomment>
        <translation>Suggestions pour le dîner</translation>
    </message>
    <message>
        <source>What are some snacks?</source>
        <translation>Quels en-cas&#xa0;?</translation>
    </message>
    <message>
        <source>Snack suggestions</source>
        <extracomment>The name screen readers say for a box of suggested snacks</extracomment>
        <translation>Suggestions d&apos;en-cas</translation>
    </message>
    <message>
        <source>What are some drinks?</source>
        <translation>Quelles boissons&#xa0;?</translation>
    </message>
    <message>
        <source>Drink suggestions</source>
        <extracomment>The name screen readers say for a box of suggested drinks</extracomment>
        <translation>Suggestions de boissons</translation>
    </message>
    <message>
        <source>Roster</source>
        <extracomment>The name screen readers say for the editor of the composed roster</extracomment>
        <translation>Tableau de services</translation>
    </message>
    <message>
        <source>Print/Preview this document</source>
        <translation>Aperçu/impression de ce document</translation>
    </message>
    <message>
        <source>Save this Document...</source>
        <translation>Enregistrer ce document...</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <extracomment>A button 33 pixels wide that composes the roster again, with new draws</extracomment>
        <translation>&amp;Bis</translation>
    </message>
    <message>
        <source>The roster is completed. You may edit this above and save and/or print this roster.</source>
        <extracomment>A label 401 pixels wide</extracomment>
        <translation>Le tableau est prêt. Modifiez-le ci-dessus, puis enregistrez-le et/ou imprimez-le.</translation>
    </message>
    <message>
        <source>New Roster</source>
        <extracomment>A button 65 pixels wide</extracomment>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Start a New Roster...</source>
        <translation>Commencer un nouveau tableau...</translation>
    </message>
    <message>
        <source>Scout Name (First) (Last)</source>
        <extracomment>The title of the prompt for a scout&apos;s first and last name</extracomment>
        <translation>Nom du scout (Prénom) (Nom)</translation>
    </message>
    <message>
        <source>What is the scout&apos;s name?</source>
        <translation>Quel est le nom du scout&#xa0;?</translation>
    </message>
    <message>
        <source>Breakfast-Type meal</source>
        <extracomment>The title of the prompt for a meal</extracomment>
        <translation>Plat de petit-déjeuner</translation>
    </message>
    <message>
        <source>What is the meal?</source>
        <translation>Quel est le plat&#xa0;?</translation>
    </message>
    <message>
        <source>Lunch-Type meal</source>
        <extracomment>The title of the prompt for a meal</extracomment>
        <translation>Plat de déjeuner</translation>
    </message>
    <message>
        <source>Dinner-Type meal</source>
        <extracomment>The title of the prompt for a meal</extracomment>
        <translation>Plat de dîner</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Show Welcome Screen</source>
        <extracomment>A check box 225 pixels wide</extracomment>
        <translation>Afficher l&apos;écran d&apos;accueil</translation>
    </message>
    <message>
        <source>Fair Duties</source>
        <extracomment>A check box 225 pixels wide: share the cooking and cleanup duties evenly</extracomment>
        <translation>Services équitables</translation>
    </message>
    <message>
        <source>Share cooking and cleanup evenly...</source>
        <translation>Répartir cuisine et vaisselle équitablement...</translation>
    </message>
    <message>
        <source>Remember the Patrol</source>
        <extracomment>A check box 225 pixels wide: keep the patrol&apos;s names and meals for the next run</extracomment>
        <translation>Retenir la patrouille</translation>
    </message>
    <message>
        <source>Keep the patrol and meals for next time...</source>
        <translation>Garder la patrouille et les plats pour la prochaine fois...</translation>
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
        <translation>Aller à la page</translation>
    </message>
    <message>
        <source>Page Number</source>
        <translation>Numéro de page</translation>
    </message>
    <message>
        <source>Page Number:</source>
        <translation>Numéro de page&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TPreviewForm</name>
    <message>
        <source>%1%</source>
        <extracomment>A zoom in percent; %1 is the number</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Fit To Page</source>
        <extracomment>An entry of the zoom list</extracomment>
        <translation>Page entière</translation>
    </message>
    <message>
        <source>Fit To Width</source>
        <translation>Pleine largeur</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>An entry of the zoom list: the zoom set by the zoom tools</extracomment>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Print the Current Document</source>
        <translation>Imprimer le document actuel</translation>
    </message>
    <message>
        <source>Pre&amp;v</source>
        <extracomment>The previous page</extracomment>
        <translation>&amp;Préc</translation>
    </message>
    <message>
        <source>Move to Previous Page in Document</source>
        <translation>Aller à la page précédente du document</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <extracomment>The next page</extracomment>
        <translation>&amp;Suiv</translation>
    </message>
    <message>
        <source>Advance to Next Page in Document</source>
        <translation>Passer à la page suivante du document</translation>
    </message>
    <message>
        <source>Fit to Page</source>
        <translation>Ajuster à la page</translation>
    </message>
    <message>
        <source>Fit to Width</source>
        <translation>Ajuster à la largeur</translation>
    </message>
    <message>
        <source>Grid</source>
        <extracomment>A button that shows a grid over the page</extracomment>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Turns Grid On/Off</source>
        <translation>Active/désactive la grille</translation>
    </message>
    <message>
        <source>Selects the Zoom Tool to zoom in or out</source>
        <translation>Choisit l&apos;outil Zoom pour agrandir ou réduire</translation>
    </message>
    <message>
        <source>Zoom Tool</source>
        <translation>Outil Zoom</translation>
    </message>
    <message>
        <source>Rectangle Zoom Tool</source>
        <extracomment>A tool that zooms to the rectangle drawn with it</extracomment>
        <translation>Outil Zoom rectangle</translation>
    </message>
    <message>
        <source>Selects the Hand Tool to pan across the Page</source>
        <translation>Choisit l&apos;outil Main pour se déplacer dans la page</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <extracomment>A button that opens the preview&apos;s menu of saving and copying</extracomment>
        <translation>&amp;Menu</translation>
    </message>
    <message>
        <source>&amp;Save all pages as EMF</source>
        <translation>Enregistrer toutes les pages en &amp;EMF</translation>
    </message>
    <message>
        <source>S&amp;ave all pages as Jpeg</source>
        <translation>Enregistrer toutes les pages en &amp;JPEG</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Enregistrer en PDF...</translation>
    </message>
    <message>
        <source>Copy this page to Clipboard as EMF</source>
        <translation>Copier cette page dans le presse-papiers en EMF</translation>
    </message>
    <message>
        <source>Copy this page to Clipboard as Jpeg</source>
        <translation>Copier cette page dans le presse-papiers en JPEG</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <extracomment>A menu entry that closes the preview</extracomment>
        <translation>Fe&amp;rmer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close the Print Preview window</source>
        <translation>Fermer la fenêtre d&apos;aperçu avant impression</translation>
    </message>
    <message>
        <source>Go to First Page in Document</source>
        <translation>Aller à la première page du document</translation>
    </message>
    <message>
        <source>#</source>
        <extracomment>A narrow button that asks for a page number to go to</extracomment>
        <translation>#</translation>
    </message>
    <message>
        <source>Go to Page by Page Number</source>
        <translation>Aller à une page par son numéro</translation>
    </message>
    <message>
        <source>Go to Last Page in Document</source>
        <translation>Aller à la dernière page du document</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>In the status bar, at least 110 pixels wide: %1 is the page on view, %2 the page count</extracomment>
        <translation>Page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>TPreviewPrinter</name>
    <message>
        <source>Error</source>
        <extracomment>A message box&apos;s title</extracomment>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Error on getting preview form</source>
        <translation>Erreur à l&apos;ouverture de la fenêtre d&apos;aperçu</translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Aucune imprimante par défaut n&apos;est actuellement sélectionnée</translation>
    </message>
    <message>
        <source>NO PRINTERS AVAILABLE</source>
        <translation>AUCUNE IMPRIMANTE DISPONIBLE</translation>
    </message>
    <message>
        <source>Cannot start a print job on &quot;%1&quot;</source>
        <extracomment>%1 is the printer&apos;s name</extracomment>
        <translation>Impossible de lancer l&apos;impression sur &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Cannot print on &quot;%1&quot;</source>
        <extracomment>%1 is the printer&apos;s name</extracomment>
        <translation>Impossible d&apos;imprimer sur &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>TTextOptions</name>
    <message>
        <source>Printed with Patrolia, made by Fernwick Scout Software</source>
        <extracomment>Printed at the foot of every roster page, where a page number would stand</extracomment>
        <translation>Imprimé avec Patrolia, de Fernwick Scout Software</translation>
    </message>
</context>
<context>
    <name>WizardRecovery</name>
    <message>
        <source>The recovery copy can not be read</source>
        <translation>Impossible de lire la copie de récupération</translation>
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
