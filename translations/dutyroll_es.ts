<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Dialogs</name>
    <message>
        <source>Recover</source>
        <extracomment>A button of the question whether to recover unsaved work at start.</extracomment>
        <translation>Recuperar</translation>
    </message>
    <message>
        <source>Discard</source>
        <extracomment>A button of the question whether to recover unsaved work at start: drops the copy.</extracomment>
        <translation>Descartar</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Out of memory</source>
        <extracomment>An error message; the error box adds the full stop.</extracomment>
        <translation>Memoria insuficiente</translation>
    </message>
</context>
<context>
    <name>NameList</name>
    <message>
        <source>List index out of bounds (%1)</source>
        <extracomment>%1 is the position asked for, counted from 0</extracomment>
        <translation>Índice de lista fuera de los límites (%1)</translation>
    </message>
</context>
<context>
    <name>PageExport</name>
    <message>
        <source>The page has no size</source>
        <translation>La página no tiene tamaño</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>Windows MetaFiles (*.WMF);;All Files (*)</source>
        <extracomment>A save dialog&apos;s filters: translate the descriptions, keep &quot;;;&quot; and the patterns in brackets as they are</extracomment>
        <translation>Metarchivos de Windows (*.WMF);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>JPEG Files (*.jpg *.jpeg);;All Files (*)</source>
        <extracomment>A save dialog&apos;s filters: translate the descriptions, keep &quot;;;&quot; and the patterns in brackets as they are</extracomment>
        <translation>Archivos JPEG (*.jpg *.jpeg);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;All Files (*)</source>
        <extracomment>A save dialog&apos;s filters: translate the descriptions, keep &quot;;;&quot; and the patterns in brackets as they are</extracomment>
        <translation>Archivos PDF (*.pdf);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>PagePdf</name>
    <message>
        <source>Failed to Save Stream</source>
        <translation>No se pudo guardar el flujo</translation>
    </message>
</context>
<context>
    <name>PatrolStore</name>
    <message>
        <source>Unable to write to %1</source>
        <extracomment>%1 is a file&apos;s name</extracomment>
        <translation>No se puede escribir en %1</translation>
    </message>
</context>
<context>
    <name>RosterComposition</name>
    <message>
        <source>Sunday</source>
        <extracomment>A day&apos;s heading in the roster</extracomment>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>[Breakfast]</source>
        <extracomment>A meal&apos;s heading under a day in the roster, in brackets</extracomment>
        <translation>[Desayuno]</translation>
    </message>
    <message>
        <source>[Lunch]</source>
        <extracomment>A meal&apos;s heading under a day in the roster, in brackets</extracomment>
        <translation>[Almuerzo]</translation>
    </message>
    <message>
        <source>[Dinner]</source>
        <extracomment>A meal&apos;s heading under a day in the roster, in brackets</extracomment>
        <translation>[Cena]</translation>
    </message>
    <message>
        <source>Cook: %1</source>
        <extracomment>A line of the roster: %1 is the scout who cooks the meal</extracomment>
        <translation>Cocina: %1</translation>
    </message>
    <message>
        <source>Cleanup: %1</source>
        <extracomment>A line of the roster: %1 is the scout who cleans up after the meal</extracomment>
        <translation>Limpieza: %1</translation>
    </message>
    <message>
        <source>Meals</source>
        <extracomment>The heading of the roster&apos;s menu, which draws a meal for each day</extracomment>
        <translation>Comidas</translation>
    </message>
    <message>
        <source>Snacks</source>
        <extracomment>A heading in the roster, over the snacks the patrol brings</extracomment>
        <translation>Tentempiés</translation>
    </message>
    <message>
        <source>Drinks</source>
        <extracomment>A heading in the roster, over the drinks the patrol brings</extracomment>
        <translation>Bebidas</translation>
    </message>
</context>
<context>
    <name>RosterDocument</name>
    <message>
        <source>RichEdit line insertion error</source>
        <translation>Error al insertar una línea en el RichEdit</translation>
    </message>
</context>
<context>
    <name>RosterRecovery</name>
    <message>
        <source>Recover the unsaved roster from %1?</source>
        <extracomment>Asked at start; %1 is the date and time the unsaved roster was last kept</extracomment>
        <translation>¿Recuperar el cuadrante sin guardar del %1?</translation>
    </message>
</context>
<context>
    <name>RosterSettings</name>
    <message>
        <source>%1 can not be read. It is left as it is and not written</source>
        <extracomment>%1 is the full path of the file that keeps the patrol</extracomment>
        <translation>No se puede leer %1. Se deja tal cual y no se escribe</translation>
    </message>
    <message>
        <source>%1 can not be read. It is kept as %2</source>
        <extracomment>%1 is the full path of the file that keeps the patrol, %2 where it was moved to</extracomment>
        <translation>No se puede leer %1. Se conserva como %2</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <extracomment>%1 is a file&apos;s name</extracomment>
        <translation>No se puede escribir en %1</translation>
    </message>
</context>
<context>
    <name>RtfWriter</name>
    <message>
        <source>Failed to Save Stream</source>
        <translation>No se pudo guardar el flujo</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s full path, %2 the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>No se puede crear el archivo &quot;%1&quot;. %2</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Unable to write to %1</source>
        <extracomment>%1 is a file&apos;s name</extracomment>
        <translation>No se puede escribir en %1</translation>
    </message>
</context>
<context>
    <name>StagedPages</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <extracomment>%1 is a file&apos;s full path, %2 the reason the system gives</extracomment>
        <translation>No se puede crear el archivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot save page %1 as &quot;%2&quot;. %3</source>
        <extracomment>%1 is the page&apos;s number, %2 the file&apos;s full path, %3 the reason the system gives</extracomment>
        <translation>No se puede guardar la página %1 como &quot;%2&quot;. %3</translation>
    </message>
</context>
<context>
    <name>SuggestionCombo</name>
    <message>
        <source>Suggestions</source>
        <extracomment>Stands in an empty box of suggestions to pick from</extracomment>
        <translation>Sugerencias</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Click Here to continue...</source>
        <extracomment>The hint of a picture button that turns to the next page of the wizard</extracomment>
        <translation>Haz clic aquí para continuar...</translation>
    </message>
    <message>
        <source>Click to go back...</source>
        <extracomment>The hint of a picture button that turns back to the page before</extracomment>
        <translation>Haz clic para volver...</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <extracomment>A key as a screen reader says it: the Alt key with the right arrow key</extracomment>
        <translation>Alt+Derecha</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <extracomment>A key as a screen reader says it: the Alt key with the left arrow key</extracomment>
        <translation>Alt+Izquierda</translation>
    </message>
    <message>
        <source>Insert</source>
        <extracomment>A key as a screen reader says it: the Insert key</extracomment>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>A key as a screen reader says it: the Delete key</extracomment>
        <translation>Eliminar</translation>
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
        <translation>Preferencias...</translation>
    </message>
    <message>
        <source>Patrolia by Fernwick Scout Software © 2026</source>
        <extracomment>The credit line at the window&apos;s foot, in a space 297 pixels wide</extracomment>
        <translation>Patrolia de Fernwick Scout Software © 2026</translation>
    </message>
    <message>
        <source>Rich Text (*.rtf)</source>
        <extracomment>The save dialog&apos;s filter: translate the description, keep the pattern in brackets</extracomment>
        <translation>Texto enriquecido (*.rtf)</translation>
    </message>
    <message>
        <source>Welcome to Patrolia. This program will allow you to create and save a roster as Rich Text for distribution. This program also allows you to print the roster(s) out for your patrol. All you have to do is fill out some text boxes and add some data and you will have an official Boy Scout roster.</source>
        <extracomment>The welcome page&apos;s text, in a space of 505 by 41 pixels</extracomment>
        <translation>Te damos la bienvenida a Patrolia. Con este programa puedes crear un cuadrante y guardarlo en texto enriquecido (RTF) para repartirlo. También puedes imprimir el cuadrante o cuadrantes para tu patrulla. Solo tienes que rellenar unas casillas de texto y añadir unos datos, y tendrás un cuadrante scout oficial.</translation>
    </message>
    <message>
        <source>Click Here to continue</source>
        <translation>Haz clic aquí para continuar</translation>
    </message>
    <message>
        <source>What is the title of the roster going to be?</source>
        <translation>¿Qué título tendrá el cuadrante?</translation>
    </message>
    <message>
        <source>What days are in the outing?</source>
        <translation>¿Qué días dura la salida?</translation>
    </message>
    <message>
        <source>Days</source>
        <extracomment>The caption of the group of day boxes</extracomment>
        <translation>Días</translation>
    </message>
    <message>
        <source>Sunday</source>
        <extracomment>A day&apos;s check box, 97 pixels wide</extracomment>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>A campsite</source>
        <extracomment>What a picture shows, said by screen readers</extracomment>
        <translation>Un campamento</translation>
    </message>
    <message>
        <source>What meals are involved?</source>
        <extracomment>A label 129 pixels wide</extracomment>
        <translation>¿Qué comidas habrá?</translation>
    </message>
    <message>
        <source>Breakfast</source>
        <extracomment>A meal&apos;s check box, 97 pixels wide</extracomment>
        <translation>Desayuno</translation>
    </message>
    <message>
        <source>Lunch</source>
        <translation>Almuerzo</translation>
    </message>
    <message>
        <source>Dinner</source>
        <translation>Cena</translation>
    </message>
    <message>
        <source>A cooking pot</source>
        <extracomment>What a picture shows, said by screen readers</extracomment>
        <translation>Una olla</translation>
    </message>
    <message>
        <source>Who are some of the people in your patrol?</source>
        <translation>¿Quiénes forman tu patrulla?</translation>
    </message>
    <message>
        <source>Add a Scout Name...</source>
        <translation>Añadir el nombre de un scout...</translation>
    </message>
    <message>
        <source>Delete the Selected name(s)</source>
        <translation>Eliminar los nombres seleccionados</translation>
    </message>
    <message>
        <source>Delete the Selected</source>
        <extracomment>The hint of the buttons that delete the selected meals of a list</extracomment>
        <translation>Eliminar lo seleccionado</translation>
    </message>
    <message>
        <source>What are some breakfast meals?</source>
        <translation>¿Qué desayunos puede haber?</translation>
    </message>
    <message>
        <source>Add a Breakfast Meal...</source>
        <translation>Añadir un desayuno...</translation>
    </message>
    <message>
        <source>Delete the Selected breakfast meal(s)</source>
        <translation>Eliminar los desayunos seleccionados</translation>
    </message>
    <message>
        <source>Breakfast suggestions</source>
        <extracomment>The name screen readers say for a box of suggested meals</extracomment>
        <translation>Sugerencias de desayuno</translation>
    </message>
    <message>
        <source>What are some lunch meals?</source>
        <translation>¿Qué almuerzos puede haber?</translation>
    </message>
    <message>
        <source>Add a Lunch Meal...</source>
        <translation>Añadir un almuerzo...</translation>
    </message>
    <message>
        <source>Delete the Selected lunch meal(s)</source>
        <translation>Eliminar los almuerzos seleccionados</translation>
    </message>
    <message>
        <source>Lunch suggestions</source>
        <extracomment>The name screen readers say for a box of suggested meals</extracomment>
        <translation>Sugerencias de almuerzo</translation>
    </message>
    <message>
        <source>What are some dinner meals?</source>
        <translation>¿Qué cenas puede haber?</translation>
    </message>
    <message>
        <source>Add a Dinner Meal...</source>
        <translation>Añadir una cena...</translation>
    </message>
    <message>
        <source>Delete the Selected dinner meal(s)</source>
        <translation>Eliminar las cenas seleccionadas</translation>
    </message>
    <message>
        <source>Dinner suggestions</source>
        <extracomment>The name screen readers say for a box of suggested meals</extracomment>
        <translation>Sugerencias de cena</translation>
    </message>
    <message>
        <source>What are some snacks?</source>
        <translation>¿Qué tentempiés habrá?</translation>
    </message>
    <message>
        <source>Snack suggestions</source>
        <extracomment>The name screen readers say for a box of suggested snacks</extracomment>
        <translation>Sugerencias de tentempiés</translation>
    </message>
    <message>
        <source>What are some drinks?</source>
        <translation>¿Qué bebidas habrá?</translation>
    </message>
    <message>
        <source>Drink suggestions</source>
        <extracomment>The name screen readers say for a box of suggested drinks</extracomment>
        <translation>Sugerencias de bebidas</translation>
    </message>
    <message>
        <source>Roster</source>
        <extracomment>The name screen readers say for the editor of the composed roster</extracomment>
        <translation>Cuadrante</translation>
    </message>
    <message>
        <source>Print/Preview this document</source>
        <translation>Imprimir o ver la vista previa de este documento</translation>
    </message>
    <message>
        <source>Save this Document...</source>
        <translation>Guardar este documento...</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <extracomment>A button 33 pixels wide that composes the roster again, with new draws</extracomment>
        <translation>&amp;Otra</translation>
    </message>
    <message>
        <source>The roster is completed. You may edit this above and save and/or print this roster.</source>
        <extracomment>A label 401 pixels wide</extracomment>
        <translation>El cuadrante está listo. Puedes editarlo arriba, guardarlo y/o imprimirlo.</translation>
    </message>
    <message>
        <source>New Roster</source>
        <extracomment>A button 65 pixels wide</extracomment>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Start a New Roster...</source>
        <translation>Empezar un cuadrante nuevo...</translation>
    </message>
    <message>
        <source>Scout Name (First) (Last)</source>
        <extracomment>The title of the prompt for a scout&apos;s first and last name</extracomment>
        <translation>Nombre del scout (Nombre) (Apellidos)</translation>
    </message>
    <message>
        <source>What is the scout&apos;s name?</source>
        <translation>¿Cómo se llama el scout?</translation>
    </message>
    <message>
        <source>Breakfast-Type meal</source>
        <extracomment>The title of the prompt for a meal</extracomment>
        <translation>Plato de desayuno</translation>
    </message>
    <message>
        <source>What is the meal?</source>
        <translation>¿Qué plato es?</translation>
    </message>
    <message>
        <source>Lunch-Type meal</source>
        <extracomment>The title of the prompt for a meal</extracomment>
        <translation>Plato de almuerzo</translation>
    </message>
    <message>
        <source>Dinner-Type meal</source>
        <extracomment>The title of the prompt for a meal</extracomment>
        <translation>Plato de cena</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Show Welcome Screen</source>
        <extracomment>A check box 225 pixels wide</extracomment>
        <translation>Mostrar la bienvenida</translation>
    </message>
    <message>
        <source>Fair Duties</source>
        <extracomment>A check box 225 pixels wide: share the cooking and cleanup duties evenly</extracomment>
        <translation>Turnos justos</translation>
    </message>
    <message>
        <source>Share cooking and cleanup evenly...</source>
        <translation>Repartir la cocina y la limpieza por igual...</translation>
    </message>
    <message>
        <source>Remember the Patrol</source>
        <extracomment>A check box 225 pixels wide: keep the patrol&apos;s names and meals for the next run</extracomment>
        <translation>Recordar la patrulla</translation>
    </message>
    <message>
        <source>Keep the patrol and meals for next time...</source>
        <translation>Guardar la patrulla y las comidas para la próxima vez...</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A button 75 pixels wide</extracomment>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TGoPageForm</name>
    <message>
        <source>Go to Page Number</source>
        <translation>Ir al número de página</translation>
    </message>
    <message>
        <source>Page Number</source>
        <translation>Número de página</translation>
    </message>
    <message>
        <source>Page Number:</source>
        <translation>Número de página:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TPreviewForm</name>
    <message>
        <source>%1%</source>
        <extracomment>A zoom in percent; %1 is the number</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Fit To Page</source>
        <extracomment>An entry of the zoom list</extracomment>
        <translation>Ajustar a la página</translation>
    </message>
    <message>
        <source>Fit To Width</source>
        <translation>Ajustar al ancho</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>An entry of the zoom list: the zoom set by the zoom tools</extracomment>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Print the Current Document</source>
        <translation>Imprimir el documento actual</translation>
    </message>
    <message>
        <source>Pre&amp;v</source>
        <extracomment>The previous page</extracomment>
        <translation>&amp;Ant.</translation>
    </message>
    <message>
        <source>Move to Previous Page in Document</source>
        <translation>Ir a la página anterior del documento</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <extracomment>The next page</extracomment>
        <translation>&amp;Sig.</translation>
    </message>
    <message>
        <source>Advance to Next Page in Document</source>
        <translation>Avanzar a la página siguiente del documento</translation>
    </message>
    <message>
        <source>Fit to Page</source>
        <translation>Ajustar a la página</translation>
    </message>
    <message>
        <source>Fit to Width</source>
        <translation>Ajustar al ancho</translation>
    </message>
    <message>
        <source>Grid</source>
        <extracomment>A button that shows a grid over the page</extracomment>
        <translation>Rejilla</translation>
    </message>
    <message>
        <source>Turns Grid On/Off</source>
        <translation>Activa o desactiva la rejilla</translation>
    </message>
    <message>
        <source>Selects the Zoom Tool to zoom in or out</source>
        <translation>Selecciona la herramienta Zoom para ampliar o reducir</translation>
    </message>
    <message>
        <source>Zoom Tool</source>
        <translation>Herramienta Zoom</translation>
    </message>
    <message>
        <source>Rectangle Zoom Tool</source>
        <extracomment>A tool that zooms to the rectangle drawn with it</extracomment>
        <translation>Herramienta Zoom de rectángulo</translation>
    </message>
    <message>
        <source>Selects the Hand Tool to pan across the Page</source>
        <translation>Selecciona la herramienta Mano para desplazar la página</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <extracomment>A button that opens the preview&apos;s menu of saving and copying</extracomment>
        <translation>&amp;Menú</translation>
    </message>
    <message>
        <source>&amp;Save all pages as EMF</source>
        <translation>&amp;Guardar todas las páginas como EMF</translation>
    </message>
    <message>
        <source>S&amp;ave all pages as Jpeg</source>
        <translation>Guardar todas las páginas como &amp;Jpeg</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Guardar como PDF...</translation>
    </message>
    <message>
        <source>Copy this page to Clipboard as EMF</source>
        <translation>Copiar esta página al portapapeles como EMF</translation>
    </message>
    <message>
        <source>Copy this page to Clipboard as Jpeg</source>
        <translation>Copiar esta página al portapapeles como Jpeg</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <extracomment>A menu entry that closes the preview</extracomment>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close the Print Preview window</source>
        <translation>Cerrar la ventana de vista previa de impresión</translation>
    </message>
    <message>
        <source>Go to First Page in Document</source>
        <translation>Ir a la primera página del documento</translation>
    </message>
    <message>
        <source>#</source>
        <extracomment>A narrow button that asks for a page number to go to</extracomment>
        <translation>#</translation>
    </message>
    <message>
        <source>Go to Page by Page Number</source>
        <translation>Ir a una página por su número</translation>
    </message>
    <message>
        <source>Go to Last Page in Document</source>
        <translation>Ir a la última página del documento</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>In the status bar, at least 110 pixels wide: %1 is the page on view, %2 the page count</extracomment>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>TPreviewPrinter</name>
    <message>
        <source>Error</source>
        <extracomment>A message box&apos;s title</extracomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>Error on getting preview form</source>
        <translation>Error al obtener la ventana de vista previa</translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>No hay ninguna impresora predeterminada seleccionada</translation>
    </message>
    <message>
        <source>NO PRINTERS AVAILABLE</source>
        <translation>NO HAY IMPRESORAS DISPONIBLES</translation>
    </message>
    <message>
        <source>Cannot start a print job on &quot;%1&quot;</source>
        <extracomment>%1 is the printer&apos;s name</extracomment>
        <translation>No se puede iniciar un trabajo de impresión en &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Cannot print on &quot;%1&quot;</source>
        <extracomment>%1 is the printer&apos;s name</extracomment>
        <translation>No se puede imprimir en &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>TTextOptions</name>
    <message>
        <source>Printed with Patrolia, made by Fernwick Scout Software</source>
        <extracomment>Printed at the foot of every roster page, where a page number would stand</extracomment>
        <translation>Impreso con Patrolia, de Fernwick Scout Software</translation>
    </message>
</context>
<context>
    <name>WizardRecovery</name>
    <message>
        <source>The recovery copy can not be read</source>
        <translation>No se puede leer la copia de recuperación</translation>
    </message>
</context>
<context>
    <name>fernwick::SplashWindow</name>
    <message>
        <source>Fernwick Scout Software © 2026. All rights reserved.</source>
        <extracomment>The maker&apos;s notice on the splash card, 372 pixels wide.</extracomment>
        <translation>Fernwick Scout Software © 2026. Todos los derechos reservados.</translation>
    </message>
</context>
</TS>
