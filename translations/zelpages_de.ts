<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ClipboardEdits</name>
    <message>
        <source>element %1</source>
        <translation>Element %1</translation>
    </message>
    <message>
        <source>Select the free text labels to duplicate.</source>
        <translation>Wählen Sie die Freitext-Beschriftungen zum Duplizieren aus.</translation>
    </message>
    <message>
        <source>Only free text labels can be duplicated: each field kind stands once on a page.</source>
        <translation>Nur Freitext-Beschriftungen lassen sich duplizieren: Jede Feldart steht einmal auf einer Seite.</translation>
    </message>
</context>
<context>
    <name>PanelRules</name>
    <message>
        <source>%1 elements (%2)</source>
        <translation>%1 Elemente (%2)</translation>
    </message>
</context>
<context>
    <name>zel</name>
    <message>
        <source>The menu of the selected element (of the page when none is selected)</source>
        <translation>Das Menü des ausgewählten Elements (der Seite, wenn keines ausgewählt ist)</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Letzte Änderung rückgängig machen</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete the selected elements</source>
        <translation>Ausgewählte Elemente löschen</translation>
    </message>
    <message>
        <source>Edit text…</source>
        <translation>Text bearbeiten…</translation>
    </message>
    <message>
        <source>Change the text of the selected free text label (or double-click it)</source>
        <translation>Text der ausgewählten Freitext-Beschriftung ändern (oder doppelklicken)</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Move the selected elements one pixel</source>
        <translation>Ausgewählte Elemente um ein Pixel verschieben</translation>
    </message>
    <message>
        <source>Move far</source>
        <translation>Weit verschieben</translation>
    </message>
    <message>
        <source>Move them ten pixels (to the next grid line while the grid shows)</source>
        <translation>Um zehn Pixel verschieben (bei sichtbarem Raster zur nächsten Rasterlinie)</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Select all elements</source>
        <translation>Alle Elemente auswählen</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>Nichts auswählen</translation>
    </message>
    <message>
        <source>Select next</source>
        <translation>Nächstes auswählen</translation>
    </message>
    <message>
        <source>Select the next element</source>
        <translation>Nächstes Element auswählen</translation>
    </message>
    <message>
        <source>Select previous</source>
        <translation>Vorheriges auswählen</translation>
    </message>
    <message>
        <source>Select the previous element</source>
        <translation>Vorheriges Element auswählen</translation>
    </message>
    <message>
        <source>Align left edges</source>
        <translation>Linke Kanten ausrichten</translation>
    </message>
    <message>
        <source>Align right edges</source>
        <translation>Rechte Kanten ausrichten</translation>
    </message>
    <message>
        <source>Align top edges</source>
        <translation>Obere Kanten ausrichten</translation>
    </message>
    <message>
        <source>Align bottom edges</source>
        <translation>Untere Kanten ausrichten</translation>
    </message>
    <message>
        <source>Align horizontal centres</source>
        <translation>Horizontal zentrieren</translation>
    </message>
    <message>
        <source>Align horizontal centres (one element: centre on the page)</source>
        <translation>Horizontal zentrieren (ein Element: auf der Seite zentrieren)</translation>
    </message>
    <message>
        <source>Align vertical centres</source>
        <translation>Vertikal zentrieren</translation>
    </message>
    <message>
        <source>Align vertical centres (one element: centre on the page)</source>
        <translation>Vertikal zentrieren (ein Element: auf der Seite zentrieren)</translation>
    </message>
    <message>
        <source>Distribute horizontally</source>
        <translation>Horizontal verteilen</translation>
    </message>
    <message>
        <source>Distribute horizontally with equal gaps</source>
        <translation>Horizontal mit gleichen Abständen verteilen</translation>
    </message>
    <message>
        <source>Distribute vertically</source>
        <translation>Vertikal verteilen</translation>
    </message>
    <message>
        <source>Distribute vertically with equal gaps</source>
        <translation>Vertikal mit gleichen Abständen verteilen</translation>
    </message>
    <message>
        <source>Bring to front</source>
        <translation>In den Vordergrund</translation>
    </message>
    <message>
        <source>Send to back</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom 1x</source>
        <translation>Zoom 1x</translation>
    </message>
    <message>
        <source>Zoom to 1x</source>
        <translation>Auf 1x zoomen</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Fit: the largest whole zoom that shows the whole page</source>
        <translation>Einpassen: größter ganzzahliger Zoom, der die ganze Seite zeigt</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Show or hide the grid</source>
        <translation>Raster ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Keys…</source>
        <translation>Tasten…</translation>
    </message>
    <message>
        <source>This list of keys</source>
        <translation>Diese Tastenliste</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy the selected elements</source>
        <translation>Ausgewählte Elemente kopieren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Cut the selected elements</source>
        <translation>Ausgewählte Elemente ausschneiden</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Duplicate the selected elements</source>
        <translation>Ausgewählte Elemente duplizieren</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Search the palette by caption</source>
        <translation>Palette nach Beschriftung durchsuchen</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorheriger</translation>
    </message>
    <message>
        <source>Choose the item found before</source>
        <translation>Vorherigen Treffer wählen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nächster</translation>
    </message>
    <message>
        <source>Choose the item found after</source>
        <translation>Nächsten Treffer wählen</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Platzieren</translation>
    </message>
    <message>
        <source>Place the chosen item, as a double-click does</source>
        <translation>Gewählten Eintrag platzieren, wie per Doppelklick</translation>
    </message>
    <message>
        <source>Leave the search</source>
        <translation>Suche verlassen</translation>
    </message>
    <message>
        <source>Empty the search and return to the page</source>
        <translation>Suche leeren und zur Seite zurückkehren</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open a page file</source>
        <translation>Seitendatei öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save over the open file, or under a new name</source>
        <translation>In die geöffnete Datei speichern oder unter neuem Namen</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Speichern unter…</translation>
    </message>
    <message>
        <source>Save under a new name</source>
        <translation>Unter neuem Namen speichern</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ctrl while dragging</source>
        <translation>Strg beim Ziehen</translation>
    </message>
    <message>
        <source>Move without snapping</source>
        <translation>Ohne Einrasten verschieben</translation>
    </message>
    <message>
        <source>Escape while dragging</source>
        <translation>Esc beim Ziehen</translation>
    </message>
    <message>
        <source>Put the dragged elements back where the drag began</source>
        <translation>Gezogene Elemente an den Ausgangspunkt zurücksetzen</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Klick</translation>
    </message>
    <message>
        <source>Select one element</source>
        <translation>Ein Element auswählen</translation>
    </message>
    <message>
        <source>Shift+Click, Ctrl+Click</source>
        <translation>Umschalt+Klick, Strg+Klick</translation>
    </message>
    <message>
        <source>Add an element to the selection or take it out</source>
        <translation>Element zur Auswahl hinzufügen oder herausnehmen</translation>
    </message>
    <message>
        <source>Drag on empty canvas</source>
        <translation>Ziehen auf leerer Fläche</translation>
    </message>
    <message>
        <source>Select every element the rectangle touches</source>
        <translation>Alle Elemente auswählen, die das Rechteck berührt</translation>
    </message>
    <message>
        <source>Ctrl+Wheel</source>
        <translation>Strg+Mausrad</translation>
    </message>
    <message>
        <source>Zoom around the pointer</source>
        <translation>Um den Mauszeiger zoomen</translation>
    </message>
    <message>
        <source>Arrow on Open or Save, a long press, Alt+Down</source>
        <translation>Pfeil an Öffnen oder Speichern, langes Drücken, Alt+Ab</translation>
    </message>
    <message>
        <source>Their menus: the recent files; Save as…</source>
        <translation>Deren Menüs: zuletzt geöffnete Dateien; Speichern unter…</translation>
    </message>
    <message>
        <source>Drop a page file on the window</source>
        <translation>Seitendatei auf das Fenster ziehen</translation>
    </message>
    <message>
        <source>Open it</source>
        <translation>Öffnet sie</translation>
    </message>
    <message>
        <source>Double-click</source>
        <translation>Doppelklick</translation>
    </message>
    <message>
        <source>Place the item at the top left of the page</source>
        <translation>Eintrag oben links auf der Seite platzieren</translation>
    </message>
    <message>
        <source>Drag onto the page</source>
        <translation>Auf die Seite ziehen</translation>
    </message>
    <message>
        <source>Place the item where it is dropped</source>
        <translation>Eintrag an der Ablagestelle platzieren</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Show the page of the destination before</source>
        <translation>Seite des vorherigen Ziels zeigen</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Show the page of the destination after</source>
        <translation>Seite des nächsten Ziels zeigen</translation>
    </message>
    <message>
        <source>New page set</source>
        <translation>Neuer Seitensatz</translation>
    </message>
    <message>
        <source>Starter set</source>
        <translation>Startsatz</translation>
    </message>
    <message>
        <source>New page</source>
        <translation>Neue Seite</translation>
    </message>
    <message>
        <source>Add page from file…</source>
        <translation>Seite aus Datei hinzufügen…</translation>
    </message>
    <message>
        <source>Add starter page</source>
        <translation>Startseite hinzufügen</translation>
    </message>
    <message>
        <source>Remove page</source>
        <translation>Seite entfernen</translation>
    </message>
    <message>
        <source>Print sheet…</source>
        <translation>Blatt drucken…</translation>
    </message>
    <message>
        <source>Save sheet…</source>
        <translation>Blatt speichern…</translation>
    </message>
    <message>
        <source>Upload set</source>
        <translation>Satz hochladen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>Anordnen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Page set</source>
        <translation>Seitensatz</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Log menu</source>
        <translation>Protokollmenü</translation>
    </message>
    <message>
        <source>The log&apos;s menu, to save the log</source>
        <translation>Das Menü des Protokolls, um es zu speichern</translation>
    </message>
</context>
<context>
    <name>zel::CanvasPane</name>
    <message>
        <source>Grid spacing</source>
        <translation>Rasterabstand</translation>
    </message>
    <message>
        <source>Cursor position:</source>
        <translation>Zeigerposition:</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Grid spacing in page pixels</source>
        <translation>Rasterabstand in Seitenpixeln</translation>
    </message>
    <message>
        <source>Zoom: %1</source>
        <translation>Zoom: %1</translation>
    </message>
</context>
<context>
    <name>zel::Catalogue</name>
    <message>
        <source>small</source>
        <translation>klein</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>mittel</translation>
    </message>
    <message>
        <source>large</source>
        <translation>groß</translation>
    </message>
    <message>
        <source>Free text, %1, %2</source>
        <translation>Freitext, %1, %2</translation>
    </message>
    <message>
        <source>black</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>Real time clock</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Count down</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>Chrono</source>
        <translation>Stoppuhr</translation>
    </message>
    <message>
        <source>Est. time to wp</source>
        <translation>Zeit bis WP</translation>
    </message>
    <message>
        <source>Est. time to start</source>
        <translation>Zeit bis Start</translation>
    </message>
    <message>
        <source>Est. time to goal</source>
        <translation>Zeit bis Ziel</translation>
    </message>
    <message>
        <source>Start open time</source>
        <translation>Startöffnung</translation>
    </message>
    <message>
        <source>Arrival time wp</source>
        <translation>Ankunft WP</translation>
    </message>
    <message>
        <source>Arrival time goal</source>
        <translation>Ankunft Ziel</translation>
    </message>
    <message>
        <source>Yaw</source>
        <translation>Gieren</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Nicken</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Rollen</translation>
    </message>
    <message>
        <source>G-Meter</source>
        <translation>G-Messer</translation>
    </message>
    <message>
        <source>Graphic altimeter</source>
        <translation>Grafik-Höhenmesser</translation>
    </message>
    <message>
        <source>Altimeter 1</source>
        <translation>Höhenmesser 1</translation>
    </message>
    <message>
        <source>Altimeter 2</source>
        <translation>Höhenmesser 2</translation>
    </message>
    <message>
        <source>Altimeter 3</source>
        <translation>Höhenmesser 3</translation>
    </message>
    <message>
        <source>Altimeter GPS</source>
        <translation>GPS-Höhe</translation>
    </message>
    <message>
        <source>Alt. ovr. ground</source>
        <translation>Höhe über Grund</translation>
    </message>
    <message>
        <source>Vert. CTR dist.</source>
        <translation>Vert. Abst. CTR</translation>
    </message>
    <message>
        <source>Alt ovr. cur. WP</source>
        <translation>Höhe über akt. WP</translation>
    </message>
    <message>
        <source>Alt. over Goal</source>
        <translation>Höhe über Ziel</translation>
    </message>
    <message>
        <source>Altimeter QNE</source>
        <translation>Höhenmesser QNE</translation>
    </message>
    <message>
        <source>Alt. Flight Level</source>
        <translation>Flugfläche</translation>
    </message>
    <message>
        <source>Near. to cur. wp</source>
        <translation>Nächst. zu akt. WP</translation>
    </message>
    <message>
        <source>CTR</source>
        <translation>CTR</translation>
    </message>
    <message>
        <source>To current wp</source>
        <translation>Zu akt. WP</translation>
    </message>
    <message>
        <source>To Goal</source>
        <translation>Zum Ziel</translation>
    </message>
    <message>
        <source>To last ther.</source>
        <translation>Zur letzten Therm.</translation>
    </message>
    <message>
        <source>Cross track err.</source>
        <translation>Kursabweichung</translation>
    </message>
    <message>
        <source>To takeoff</source>
        <translation>Zum Startplatz</translation>
    </message>
    <message>
        <source>Instant efficiency</source>
        <translation>Akt. Gleitzahl</translation>
    </message>
    <message>
        <source>Req. Eff. to WP</source>
        <translation>Nötige GZ zum WP</translation>
    </message>
    <message>
        <source>Req. Eff. to Goal</source>
        <translation>Nötige GZ zum Ziel</translation>
    </message>
    <message>
        <source>HSI</source>
        <translation>HSI</translation>
    </message>
    <message>
        <source>Variometer</source>
        <translation>Variometer</translation>
    </message>
    <message>
        <source>Vario integ.</source>
        <translation>Integr. Vario</translation>
    </message>
    <message>
        <source>Vario netto</source>
        <translation>Netto-Vario</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Air speed</source>
        <translation>Fahrt</translation>
    </message>
    <message>
        <source>Ground speed</source>
        <translation>Grundgeschw.</translation>
    </message>
    <message>
        <source>Speed to start</source>
        <translation>Geschw. zum Start</translation>
    </message>
    <message>
        <source>GPS Tracking</source>
        <translation>GPS-Tracking</translation>
    </message>
    <message>
        <source>Bear. last ther.</source>
        <translation>Peil. letzte Therm.</translation>
    </message>
    <message>
        <source>Bear. wp cent.</source>
        <translation>Peil. WP-Mitte</translation>
    </message>
    <message>
        <source>Mag. heading</source>
        <translation>Magn. Kurs</translation>
    </message>
    <message>
        <source>Bear. wp opt.</source>
        <translation>Peil. WP opt.</translation>
    </message>
    <message>
        <source>Follow Me</source>
        <translation>Follow Me</translation>
    </message>
    <message>
        <source>Plotter</source>
        <translation>Plotter</translation>
    </message>
    <message>
        <source>Wide Compass</source>
        <translation>Breiter Kompass</translation>
    </message>
    <message>
        <source>Compass</source>
        <translation>Kompass</translation>
    </message>
    <message>
        <source>Narrow Compass</source>
        <translation>Schmaler Kompass</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Akku</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>Pressure in MB</source>
        <translation>Luftdruck in hPa</translation>
    </message>
    <message>
        <source>Wp info</source>
        <translation>WP-Info</translation>
    </message>
    <message>
        <source>Thermal assist</source>
        <translation>Thermikassistent</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>AHRS</source>
        <translation>AHRS</translation>
    </message>
    <message>
        <source>Free text</source>
        <translation>Freitext</translation>
    </message>
    <message>
        <source>Altimeters</source>
        <translation>Höhenmesser</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanz</translation>
    </message>
    <message>
        <source>Efficiency</source>
        <translation>Gleitzahl</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Graphical navigation</source>
        <translation>Grafische Navigation</translation>
    </message>
    <message>
        <source>Status, info and map</source>
        <translation>Status, Info und Karte</translation>
    </message>
</context>
<context>
    <name>zel::DestinationButton</name>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>unsaved</source>
        <translation>ungespeichert</translation>
    </message>
    <message>
        <source>page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>page, unsaved</source>
        <translation>Seite, ungespeichert</translation>
    </message>
    <message>
        <source>Destination %1: %2, %3</source>
        <translation>Ziel %1: %2, %3</translation>
    </message>
    <message>
        <source>Shows its page on the canvas; the menu key opens its menu.</source>
        <translation>Zeigt seine Seite auf der Arbeitsfläche; die Menütaste öffnet sein Menü.</translation>
    </message>
</context>
<context>
    <name>zel::Destinations</name>
    <message>
        <source>Page 1 Tarvex flight thermal</source>
        <translation>Seite 1 Tarvex Flug Thermik</translation>
    </message>
    <message>
        <source>Page 2 Tarvex flight glide</source>
        <translation>Seite 2 Tarvex Flug Gleiten</translation>
    </message>
    <message>
        <source>Page 3 Tarvex start thermal</source>
        <translation>Seite 3 Tarvex Start Thermik</translation>
    </message>
    <message>
        <source>Page 4 Tarvex start glide</source>
        <translation>Seite 4 Tarvex Start Gleiten</translation>
    </message>
    <message>
        <source>Page 5 Tarvex goal thermal</source>
        <translation>Seite 5 Tarvex Ziel Thermik</translation>
    </message>
    <message>
        <source>Page 6 Tarvex goal glide</source>
        <translation>Seite 6 Tarvex Ziel Gleiten</translation>
    </message>
    <message>
        <source>Page 7 Ludrex cross thermal</source>
        <translation>Seite 7 Ludrex Strecke Thermik</translation>
    </message>
    <message>
        <source>Page 8 Ludrex cross glide</source>
        <translation>Seite 8 Ludrex Strecke Gleiten</translation>
    </message>
    <message>
        <source>Page 9 Compass</source>
        <translation>Seite 9 Kompass</translation>
    </message>
    <message>
        <source>Page 10 Relax</source>
        <translation>Seite 10 Relax</translation>
    </message>
    <message>
        <source>Page 11 Ahrs</source>
        <translation>Seite 11 AHRS</translation>
    </message>
    <message>
        <source>Page 12 Map</source>
        <translation>Seite 12 Karte</translation>
    </message>
</context>
<context>
    <name>zel::DestinationsView</name>
    <message>
        <source>Destination pages</source>
        <translation>Zielseiten</translation>
    </message>
    <message>
        <source>Page set</source>
        <translation>Seitensatz</translation>
    </message>
</context>
<context>
    <name>zel::Dialogs</name>
    <message>
        <source>Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>zel::DocumentFile</name>
    <message>
        <source>The page was not saved.</source>
        <translation>Die Seite wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>The page set was not saved.</source>
        <translation>Der Seitensatz wurde nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>zel::ElementSpoken</name>
    <message>
        <source>Free text</source>
        <translation>Freitext</translation>
    </message>
    <message>
        <source>Graphic field</source>
        <translation>Grafikfeld</translation>
    </message>
    <message>
        <source>Data field</source>
        <translation>Datenfeld</translation>
    </message>
</context>
<context>
    <name>zel::Files</name>
    <message>
        <source>Unable to create directory &quot;%1&quot;</source>
        <translation>Ordner „%1“ kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Unable to write &quot;%1&quot;: the settings would be larger than %2 bytes</source>
        <translation>„%1“ kann nicht geschrieben werden: Die Einstellungen wären größer als %2 Byte</translation>
    </message>
    <message>
        <source>its copy could not be made (%1)</source>
        <translation>ihre Kopie konnte nicht angelegt werden (%1)</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was not read: %2. The defaults are used and the file is left as it is.</source>
        <translation>Die Einstellungsdatei „%1“ wurde nicht gelesen: %2. Es gelten die Standardwerte, die Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source>Unable to write &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Unable to write &quot;%1&quot;</source>
        <translation>„%1“ kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Unable to read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Unable to open &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file</source>
        <translation>„%1“ ist keine normale Datei</translation>
    </message>
    <message>
        <source>its links go round in a loop</source>
        <translation>ihre Verknüpfungen bilden eine Schleife</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>eine benannte Pipe</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>it is %1</source>
        <translation>es ist %1</translation>
    </message>
    <message>
        <source>it links to %1, &quot;%2&quot;</source>
        <translation>es verweist auf %1, „%2“</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is a device, pipe or socket, not a file</source>
        <translation>es ist ein Gerät, eine Pipe oder ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation>sie ist größer als %1 Byte</translation>
    </message>
    <message>
        <source> (%1 bytes)</source>
        <translation> (%1 Byte)</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes could be written</source>
        <translation>nur %1 von %2 Byte konnten geschrieben werden</translation>
    </message>
    <message>
        <source>it was replaced while written</source>
        <translation>sie wurde während des Schreibens ersetzt</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>das Bild konnte nicht kodiert werden</translation>
    </message>
</context>
<context>
    <name>zel::GuardedHandlers</name>
    <message>
        <source>%1 error raised, with message : %2</source>
        <translation>Fehler %1 aufgetreten, mit der Meldung: %2</translation>
    </message>
    <message>
        <source>Exception error raised, with message : </source>
        <translation>Ausnahmefehler aufgetreten, mit der Meldung: </translation>
    </message>
</context>
<context>
    <name>zel::HistoryCommands</name>
    <message>
        <source>Undo %1</source>
        <translation>%1 rückgängig</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>%1 wiederholen</translation>
    </message>
</context>
<context>
    <name>zel::KeysWindow</name>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>What they do</source>
        <translation>Was sie tun</translation>
    </message>
</context>
<context>
    <name>zel::LogPane</name>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Save log</source>
        <translation>Protokoll speichern</translation>
    </message>
    <message>
        <source>Save ZelPagesConfigurator log file</source>
        <translation>ZelPagesConfigurator-Protokolldatei speichern</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <translation>Textdatei (*.txt)</translation>
    </message>
</context>
<context>
    <name>zel::MainWindow</name>
    <message>
        <source>New Zel firmware available!</source>
        <translation>Neue Zel-Firmware verfügbar!</translation>
    </message>
    <message>
        <source>Ver.:</source>
        <translation>Vers.:</translation>
    </message>
    <message>
        <source>Page designer</source>
        <translation>Seiten-Designer</translation>
    </message>
    <message>
        <source>Page uploader</source>
        <translation>Seiten-Upload</translation>
    </message>
    <message>
        <source>An upload is running: the page cannot change now.</source>
        <translation>Ein Upload läuft: Die Seite kann jetzt nicht geändert werden.</translation>
    </message>
    <message>
        <source>Ver.: %1 %2</source>
        <translation>Vers.: %1 %2</translation>
    </message>
    <message>
        <source>The starter pages are not installed.</source>
        <translation>Die Startseiten sind nicht installiert.</translation>
    </message>
</context>
<context>
    <name>zel::MenuButton</name>
    <message>
        <source>Alt+Down opens its menu</source>
        <translation>Alt+Ab öffnet das Menü</translation>
    </message>
</context>
<context>
    <name>zel::Messages</name>
    <message>
        <source>Definition: %1 not found in definition unit.</source>
        <translation>Definition: %1 nicht in der Definitionseinheit gefunden.</translation>
    </message>
    <message>
        <source>Definition: %1 option: %2 not found in definition unit.</source>
        <translation>Definition: %1 Option: %2 nicht in der Definitionseinheit gefunden.</translation>
    </message>
    <message>
        <source>You have reach the maximum components per page allowed.</source>
        <translation>Die Höchstzahl an Elementen pro Seite ist erreicht.</translation>
    </message>
    <message>
        <source>You have reach the maximum free text labels per page allowed.</source>
        <translation>Die Höchstzahl an Freitext-Beschriftungen pro Seite ist erreicht.</translation>
    </message>
    <message>
        <source>Only one component for each type allowed per page.</source>
        <translation>Pro Seite ist nur ein Element jeder Art erlaubt.</translation>
    </message>
    <message>
        <source>The free text label length can be maximum 20 char.</source>
        <translation>Eine Freitext-Beschriftung darf höchstens 20 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>The free text label size exceeded screen width.</source>
        <translation>Die Freitext-Beschriftung ist breiter als der Bildschirm.</translation>
    </message>
    <message>
        <source>The free text label size can be maximum 239 px.</source>
        <translation>Eine Freitext-Beschriftung darf höchstens 239 px breit sein.</translation>
    </message>
    <message>
        <source>Error on page file load. Page file corrupted</source>
        <translation>Fehler beim Laden der Seitendatei. Seitendatei beschädigt</translation>
    </message>
</context>
<context>
    <name>zel::NetworkHttpClient</name>
    <message>
        <source>The body is larger than %1 bytes</source>
        <translation>Der Inhalt ist größer als %1 Byte</translation>
    </message>
    <message>
        <source>No answer within %1 s</source>
        <translation>Keine Antwort innerhalb von %1 s</translation>
    </message>
    <message>
        <source>Replaced by a new request</source>
        <translation>Durch eine neue Anfrage ersetzt</translation>
    </message>
    <message>
        <source>Not an http or https address: &quot;%1&quot;</source>
        <translation>Keine http- oder https-Adresse: „%1“</translation>
    </message>
</context>
<context>
    <name>zel::PageCanvas</name>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>Anordnen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Free text label</source>
        <translation>Freitext-Beschriftung</translation>
    </message>
    <message>
        <source>Please input here the text caption</source>
        <translation>Bitte hier den Text eingeben</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Select one free text label to change its text.</source>
        <translation>Wählen Sie eine Freitext-Beschriftung aus, um ihren Text zu ändern.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Bring to front</source>
        <translation>In den Vordergrund</translation>
    </message>
    <message>
        <source>Send to back</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message>
        <source>The clipboard holds no page elements to paste.</source>
        <translation>Die Zwischenablage enthält keine Seitenelemente zum Einfügen.</translation>
    </message>
</context>
<context>
    <name>zel::PageDocument</name>
    <message>
        <source>Place</source>
        <translation>Platzieren</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
</context>
<context>
    <name>zel::PageFileCommands</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Keine zuletzt geöffneten Dateien</translation>
    </message>
    <message>
        <source>Save page set</source>
        <translation>Seitensatz speichern</translation>
    </message>
</context>
<context>
    <name>zel::PageFiles</name>
    <message>
        <source>Open Brevona Zel Page</source>
        <translation>Brevona-Zel-Seite öffnen</translation>
    </message>
    <message>
        <source>Save Brevona Zel Page</source>
        <translation>Brevona-Zel-Seite speichern</translation>
    </message>
    <message>
        <source>Brevona Zel Page (*.dat)</source>
        <translation>Brevona-Zel-Seite (*.dat)</translation>
    </message>
    <message>
        <source>Page bitmap (*.bmp)</source>
        <translation>Seitenbild (*.bmp)</translation>
    </message>
    <message>
        <source>The page was not saved. If you continue with page load you will lose any change. Do you want continue?</source>
        <translation>Die Seite wurde nicht gespeichert. Wenn Sie eine Seite laden, gehen alle Änderungen verloren. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>The page was not saved. If you continue with page clear you will lose any change. Do you want continue?</source>
        <translation>Die Seite wurde nicht gespeichert. Wenn Sie die Seite leeren, gehen alle Änderungen verloren. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>The page was not saved. If you continue with application close you will lose any change. Do you want continue?</source>
        <translation>Die Seite wurde nicht gespeichert. Wenn Sie das Programm schließen, gehen alle Änderungen verloren. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Page set (*.zelset)</source>
        <translation>Seitensatz (*.zelset)</translation>
    </message>
</context>
<context>
    <name>zel::PalettePane</name>
    <message>
        <source>Items found</source>
        <translation>Gefundene Einträge</translation>
    </message>
    <message>
        <source>Search the palette</source>
        <translation>Palette durchsuchen</translation>
    </message>
    <message>
        <source>Search (Ctrl+F)</source>
        <translation>Suchen (Strg+F)</translation>
    </message>
    <message>
        <source>No field matches</source>
        <translation>Kein Feld passt</translation>
    </message>
</context>
<context>
    <name>zel::PrivateModule</name>
    <message>
        <source>The module %1 was not found in %2</source>
        <translation>Das Modul %1 wurde in %2 nicht gefunden</translation>
    </message>
    <message>
        <source>The module %1 could not be loaded: %2</source>
        <translation>Das Modul %1 konnte nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>The program %1 was not found in %2</source>
        <translation>Das Programm %1 wurde in %2 nicht gefunden</translation>
    </message>
</context>
<context>
    <name>zel::ProcessHttpClient</name>
    <message>
        <source>exit code %1</source>
        <translation>Exit-Code %1</translation>
    </message>
    <message>
        <source>%1 ended without an answer (%2)</source>
        <translation>%1 endete ohne Antwort (%2)</translation>
    </message>
</context>
<context>
    <name>zel::PropertyPanel</name>
    <message>
        <source>Fixed</source>
        <translation>Fest</translation>
    </message>
    <message>
        <source>Field name:</source>
        <translation>Feldname:</translation>
    </message>
    <message>
        <source>Position X</source>
        <translation>Position X</translation>
    </message>
    <message>
        <source>Position Y</source>
        <translation>Position Y</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Reverse color</source>
        <translation>Farben umkehren</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ohne</translation>
    </message>
    <message>
        <source>Squared</source>
        <translation>Eckig</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>Abgerundet</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Label text</source>
        <translation>Beschriftungstext</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Textgröße</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>%1 cannot change where the element stands now.</source>
        <translation>%1 kann sich an dieser Stelle des Elements nicht ändern.</translation>
    </message>
    <message>
        <source>%1 must be from %2 to %3.</source>
        <translation>%1 muss zwischen %2 und %3 liegen.</translation>
    </message>
</context>
<context>
    <name>zel::SelectMoveTool</name>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
</context>
<context>
    <name>zel::SetCommands</name>
    <message>
        <source>Move to</source>
        <translation>Verschieben nach</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Kopieren nach</translation>
    </message>
    <message>
        <source>Add a page file to %1</source>
        <translation>Seitendatei zu %1 hinzufügen</translation>
    </message>
    <message>
        <source>Add page from file</source>
        <translation>Seite aus Datei hinzufügen</translation>
    </message>
    <message>
        <source>The starter pages are not installed.</source>
        <translation>Die Startseiten sind nicht installiert.</translation>
    </message>
    <message>
        <source>There is no starter page for %1.</source>
        <translation>Für %1 gibt es keine Startseite.</translation>
    </message>
    <message>
        <source>Add starter page</source>
        <translation>Startseite hinzufügen</translation>
    </message>
    <message>
        <source>(new)</source>
        <translation>(neu)</translation>
    </message>
    <message>
        <source>The set holds no page.</source>
        <translation>Der Satz enthält keine Seite.</translation>
    </message>
    <message>
        <source>Page set %1</source>
        <translation>Seitensatz %1</translation>
    </message>
    <message>
        <source>The sheet could not be printed.</source>
        <translation>Das Blatt konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>Save sheet</source>
        <translation>Blatt speichern</translation>
    </message>
    <message>
        <source>new set</source>
        <translation>neuer Satz</translation>
    </message>
    <message>
        <source>Sending the page set: %1</source>
        <translation>Seitensatz wird gesendet: %1</translation>
    </message>
</context>
<context>
    <name>zel::SetDocument</name>
    <message>
        <source>New page</source>
        <translation>Neue Seite</translation>
    </message>
    <message>
        <source>Swap pages</source>
        <translation>Seiten tauschen</translation>
    </message>
    <message>
        <source>Move page</source>
        <translation>Seite verschieben</translation>
    </message>
    <message>
        <source>Copy page</source>
        <translation>Seite kopieren</translation>
    </message>
    <message>
        <source>Remove page</source>
        <translation>Seite entfernen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
</context>
<context>
    <name>zel::UploadSession</name>
    <message>
        <source>Selected com port: %1</source>
        <translation>Gewählter COM-Port: %1</translation>
    </message>
    <message>
        <source>Selected page: %1</source>
        <translation>Gewählte Seite: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Pages written: %1.</source>
        <translation>Geschriebene Seiten: %1.</translation>
    </message>
    <message>
        <source> Aborted: %1.</source>
        <translation> Abgebrochen: %1.</translation>
    </message>
    <message>
        <source> Failed: %1.</source>
        <translation> Fehlgeschlagen: %1.</translation>
    </message>
    <message>
        <source> Not tried: %1.</source>
        <translation> Nicht versucht: %1.</translation>
    </message>
    <message>
        <source>Operation aborted...</source>
        <translation>Vorgang abgebrochen...</translation>
    </message>
    <message>
        <source>Page upload finished.</source>
        <translation>Seiten-Upload abgeschlossen.</translation>
    </message>
    <message>
        <source>Failed to write device...</source>
        <translation>Schreiben ins Gerät fehlgeschlagen...</translation>
    </message>
    <message>
        <source>The system refused access to %1 (permission denied). On Linux, add your user to the dialout group (sudo usermod -a -G dialout $USER), then log out and in again.</source>
        <translation>Das System verweigert den Zugriff auf %1 (keine Berechtigung). Fügen Sie unter Linux Ihren Benutzer der Gruppe dialout hinzu (sudo usermod -a -G dialout $USER) und melden Sie sich ab und wieder an.</translation>
    </message>
    <message>
        <source>The device %1 is busy: another program is using it. Close that program and try again.</source>
        <translation>Das Gerät %1 ist belegt: Ein anderes Programm benutzt es. Schließen Sie dieses Programm und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Device discovery...</source>
        <translation>Gerätesuche...</translation>
    </message>
    <message>
        <source>Connection search: %1</source>
        <translation>Verbindungssuche: %1</translation>
    </message>
    <message>
        <source>Communication error on %1</source>
        <translation>Kommunikationsfehler an %1</translation>
    </message>
    <message>
        <source>Device found connected to %1</source>
        <translation>Gerät an %1 gefunden</translation>
    </message>
    <message>
        <source>Device connected but the response is not understood.</source>
        <translation>Gerät verbunden, aber die Antwort ist unverständlich.</translation>
    </message>
    <message>
        <source>Device discovery cancelled.</source>
        <translation>Gerätesuche abgebrochen.</translation>
    </message>
    <message>
        <source>Device not found. Please verify the connection cable.</source>
        <translation>Gerät nicht gefunden. Bitte das Verbindungskabel prüfen.</translation>
    </message>
    <message>
        <source>Try to connect to port %1</source>
        <translation>Verbindungsversuch mit Port %1</translation>
    </message>
    <message>
        <source>Not connected...</source>
        <translation>Nicht verbunden...</translation>
    </message>
    <message>
        <source>Please verify the connection cable and set instrument to ZelTools mode.</source>
        <translation>Bitte das Verbindungskabel prüfen und das Gerät in den ZelTools-Modus schalten.</translation>
    </message>
    <message>
        <source>Connected on %1</source>
        <translation>Verbunden an %1</translation>
    </message>
    <message>
        <source>Unable to connect to device...</source>
        <translation>Verbindung zum Gerät nicht möglich...</translation>
    </message>
    <message>
        <source>Model found: %1 Serial number: %2 Version: %3</source>
        <translation>Modell gefunden: %1 Seriennummer: %2 Version: %3</translation>
    </message>
    <message>
        <source>NEW BREVONA ZEL FIRMWARE AVAILABLE. Please visit Brevona web site.</source>
        <translation>NEUE BREVONA-ZEL-FIRMWARE VERFÜGBAR. Bitte besuchen Sie die Brevona-Website.</translation>
    </message>
    <message>
        <source>PLEASE WAIT. Do not disconnect the device.</source>
        <translation>BITTE WARTEN. Gerät nicht trennen.</translation>
    </message>
    <message>
        <source>No destination page %1 for %2. Nothing was sent.</source>
        <translation>Keine Zielseite %1 für %2. Nichts wurde gesendet.</translation>
    </message>
    <message>
        <source>%1 is given twice (%2). Nothing was sent.</source>
        <translation>%1 ist doppelt vergeben (%2). Nichts wurde gesendet.</translation>
    </message>
    <message>
        <source>: %1 (%2). Nothing was sent.</source>
        <translation>: %1 (%2). Nichts wurde gesendet.</translation>
    </message>
    <message>
        <source>Selected page set: pages %1</source>
        <translation>Gewählter Seitensatz: Seiten %1</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Schreiben...</translation>
    </message>
    <message>
        <source>Writing page: %1 (%2)</source>
        <translation>Schreibe Seite: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>zel::UploaderTab</name>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Set COM</source>
        <translation>COM wählen</translation>
    </message>
    <message>
        <source>Set page</source>
        <translation>Seite wählen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Click here to abort current operation</source>
        <translation>Hier klicken, um den laufenden Vorgang abzubrechen</translation>
    </message>
    <message>
        <source>You must select the destination page. Please use set page button to select the destination page ID</source>
        <translation>Sie müssen die Zielseite wählen. Bitte wählen Sie die Zielseite mit der Schaltfläche „Seite wählen“.</translation>
    </message>
    <message>
        <source>An upload is still running: nothing new was started.</source>
        <translation>Ein Upload läuft noch: Nichts Neues wurde gestartet.</translation>
    </message>
    <message>
        <source>Upload set</source>
        <translation>Satz hochladen</translation>
    </message>
    <message>
        <source>The destination shown holds no page: there is nothing to send. Add a page to it, or show another destination.</source>
        <translation>Das angezeigte Ziel enthält keine Seite: Es gibt nichts zu senden. Fügen Sie ihm eine Seite hinzu oder zeigen Sie ein anderes Ziel.</translation>
    </message>
    <message>
        <source>Autosearch</source>
        <translation>Automatische Suche</translation>
    </message>
</context>
<context>
    <name>zel::VersionsCheck</name>
    <message>
        <source>Download in progress %1%</source>
        <translation>Download läuft %1%</translation>
    </message>
    <message>
        <source>The versions file is larger than %1 bytes and was refused.</source>
        <translation>Die Versionsdatei ist größer als %1 Byte und wurde abgelehnt.</translation>
    </message>
    <message>
        <source>Versions file successfully update.</source>
        <translation>Versionsdatei erfolgreich aktualisiert.</translation>
    </message>
    <message>
        <source>Problem to update versions info file. To update this file you must be connected to internet.</source>
        <translation>Die Versionsdatei konnte nicht aktualisiert werden. Dazu ist eine Internetverbindung nötig.</translation>
    </message>
    <message>
        <source>New ZelPages version available. Please download it form Brevona web site.</source>
        <translation>Neue ZelPages-Version verfügbar. Bitte laden Sie sie von der Brevona-Website herunter.</translation>
    </message>
    <message>
        <source>ZelPages is updated.</source>
        <translation>ZelPages ist aktuell.</translation>
    </message>
</context>
</TS>
