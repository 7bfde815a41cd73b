<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ClipboardEdits</name>
    <message>
        <source>element %1</source>
        <translation>élément %1</translation>
    </message>
    <message>
        <source>Select the free text labels to duplicate.</source>
        <translation>Sélectionnez les textes libres à dupliquer.</translation>
    </message>
    <message>
        <source>Only free text labels can be duplicated: each field kind stands once on a page.</source>
        <translation>Seuls les textes libres peuvent être dupliqués : chaque type de champ figure une seule fois par page.</translation>
    </message>
</context>
<context>
    <name>PanelRules</name>
    <message>
        <source>%1 elements (%2)</source>
        <translation>%1 éléments (%2)</translation>
    </message>
</context>
<context>
    <name>zel</name>
    <message>
        <source>The menu of the selected element (of the page when none is selected)</source>
        <translation>Le menu de l’élément sélectionné (de la page si aucun n’est sélectionné)</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Annuler la dernière modification</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete the selected elements</source>
        <translation>Supprimer les éléments sélectionnés</translation>
    </message>
    <message>
        <source>Edit text…</source>
        <translation>Modifier le texte…</translation>
    </message>
    <message>
        <source>Change the text of the selected free text label (or double-click it)</source>
        <translation>Modifier le texte libre sélectionné (ou double-cliquer dessus)</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Move the selected elements one pixel</source>
        <translation>Déplacer les éléments sélectionnés d’un pixel</translation>
    </message>
    <message>
        <source>Move far</source>
        <translation>Déplacer loin</translation>
    </message>
    <message>
        <source>Move them ten pixels (to the next grid line while the grid shows)</source>
        <translation>Les déplacer de dix pixels (jusqu’à la ligne suivante quand la grille est affichée)</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Select all elements</source>
        <translation>Sélectionner tous les éléments</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>Ne rien sélectionner</translation>
    </message>
    <message>
        <source>Select next</source>
        <translation>Sélectionner le suivant</translation>
    </message>
    <message>
        <source>Select the next element</source>
        <translation>Sélectionner l’élément suivant</translation>
    </message>
    <message>
        <source>Select previous</source>
        <translation>Sélectionner le précédent</translation>
    </message>
    <message>
        <source>Select the previous element</source>
        <translation>Sélectionner l’élément précédent</translation>
    </message>
    <message>
        <source>Align left edges</source>
        <translation>Aligner les bords gauches</translation>
    </message>
    <message>
        <source>Align right edges</source>
        <translation>Aligner les bords droits</translation>
    </message>
    <message>
        <source>Align top edges</source>
        <translation>Aligner les bords supérieurs</translation>
    </message>
    <message>
        <source>Align bottom edges</source>
        <translation>Aligner les bords inférieurs</translation>
    </message>
    <message>
        <source>Align horizontal centres</source>
        <translation>Aligner les centres horizontalement</translation>
    </message>
    <message>
        <source>Align horizontal centres (one element: centre on the page)</source>
        <translation>Aligner les centres horizontalement (un élément : centrer sur la page)</translation>
    </message>
    <message>
        <source>Align vertical centres</source>
        <translation>Aligner les centres verticalement</translation>
    </message>
    <message>
        <source>Align vertical centres (one element: centre on the page)</source>
        <translation>Aligner les centres verticalement (un élément : centrer sur la page)</translation>
    </message>
    <message>
        <source>Distribute horizontally</source>
        <translation>Répartir horizontalement</translation>
    </message>
    <message>
        <source>Distribute horizontally with equal gaps</source>
        <translation>Répartir horizontalement à espacement égal</translation>
    </message>
    <message>
        <source>Distribute vertically</source>
        <translation>Répartir verticalement</translation>
    </message>
    <message>
        <source>Distribute vertically with equal gaps</source>
        <translation>Répartir verticalement à espacement égal</translation>
    </message>
    <message>
        <source>Bring to front</source>
        <translation>Mettre au premier plan</translation>
    </message>
    <message>
        <source>Send to back</source>
        <translation>Mettre à l’arrière-plan</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom 1x</source>
        <translation>Zoom 1x</translation>
    </message>
    <message>
        <source>Zoom to 1x</source>
        <translation>Zoomer à 1x</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Fit: the largest whole zoom that shows the whole page</source>
        <translation>Ajuster : le plus grand zoom entier qui montre toute la page</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Show or hide the grid</source>
        <translation>Afficher ou masquer la grille</translation>
    </message>
    <message>
        <source>Keys…</source>
        <translation>Touches…</translation>
    </message>
    <message>
        <source>This list of keys</source>
        <translation>Cette liste de touches</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy the selected elements</source>
        <translation>Copier les éléments sélectionnés</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Cut the selected elements</source>
        <translation>Couper les éléments sélectionnés</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Duplicate the selected elements</source>
        <translation>Dupliquer les éléments sélectionnés</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Search the palette by caption</source>
        <translation>Rechercher dans la palette par libellé</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Choose the item found before</source>
        <translation>Choisir le résultat précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Choose the item found after</source>
        <translation>Choisir le résultat suivant</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Placer</translation>
    </message>
    <message>
        <source>Place the chosen item, as a double-click does</source>
        <translation>Placer l’élément choisi, comme un double-clic</translation>
    </message>
    <message>
        <source>Leave the search</source>
        <translation>Quitter la recherche</translation>
    </message>
    <message>
        <source>Empty the search and return to the page</source>
        <translation>Vider la recherche et revenir à la page</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Open a page file</source>
        <translation>Ouvrir un fichier de page</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save over the open file, or under a new name</source>
        <translation>Enregistrer dans le fichier ouvert, ou sous un nouveau nom</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message>
        <source>Save under a new name</source>
        <translation>Enregistrer sous un nouveau nom</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompre</translation>
    </message>
    <message>
        <source>Ctrl while dragging</source>
        <translation>Ctrl en faisant glisser</translation>
    </message>
    <message>
        <source>Move without snapping</source>
        <translation>Déplacer sans magnétisme</translation>
    </message>
    <message>
        <source>Escape while dragging</source>
        <translation>Échap en faisant glisser</translation>
    </message>
    <message>
        <source>Put the dragged elements back where the drag began</source>
        <translation>Remettre les éléments déplacés à leur point de départ</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Clic</translation>
    </message>
    <message>
        <source>Select one element</source>
        <translation>Sélectionner un élément</translation>
    </message>
    <message>
        <source>Shift+Click, Ctrl+Click</source>
        <translation>Maj+Clic, Ctrl+Clic</translation>
    </message>
    <message>
        <source>Add an element to the selection or take it out</source>
        <translation>Ajouter un élément à la sélection ou l’en retirer</translation>
    </message>
    <message>
        <source>Drag on empty canvas</source>
        <translation>Glisser sur une zone vide</translation>
    </message>
    <message>
        <source>Select every element the rectangle touches</source>
        <translation>Sélectionner tous les éléments touchés par le rectangle</translation>
    </message>
    <message>
        <source>Ctrl+Wheel</source>
        <translation>Ctrl+Molette</translation>
    </message>
    <message>
        <source>Zoom around the pointer</source>
        <translation>Zoomer autour du pointeur</translation>
    </message>
    <message>
        <source>Arrow on Open or Save, a long press, Alt+Down</source>
        <translation>Flèche d’Ouvrir ou Enregistrer, appui long, Alt+Bas</translation>
    </message>
    <message>
        <source>Their menus: the recent files; Save as…</source>
        <translation>Leurs menus : fichiers récents ; Enregistrer sous…</translation>
    </message>
    <message>
        <source>Drop a page file on the window</source>
        <translation>Déposer un fichier de page sur la fenêtre</translation>
    </message>
    <message>
        <source>Open it</source>
        <translation>L’ouvrir</translation>
    </message>
    <message>
        <source>Double-click</source>
        <translation>Double-clic</translation>
    </message>
    <message>
        <source>Place the item at the top left of the page</source>
        <translation>Placer l’élément en haut à gauche de la page</translation>
    </message>
    <message>
        <source>Drag onto the page</source>
        <translation>Glisser sur la page</translation>
    </message>
    <message>
        <source>Place the item where it is dropped</source>
        <translation>Placer l’élément là où il est déposé</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Show the page of the destination before</source>
        <translation>Afficher la page de la destination précédente</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Show the page of the destination after</source>
        <translation>Afficher la page de la destination suivante</translation>
    </message>
    <message>
        <source>New page set</source>
        <translation>Nouveau jeu de pages</translation>
    </message>
    <message>
        <source>Starter set</source>
        <translation>Jeu de départ</translation>
    </message>
    <message>
        <source>New page</source>
        <translation>Nouvelle page</translation>
    </message>
    <message>
        <source>Add page from file…</source>
        <translation>Ajouter une page depuis un fichier…</translation>
    </message>
    <message>
        <source>Add starter page</source>
        <translation>Ajouter la page de départ</translation>
    </message>
    <message>
        <source>Remove page</source>
        <translation>Retirer la page</translation>
    </message>
    <message>
        <source>Print sheet…</source>
        <translation>Imprimer la fiche…</translation>
    </message>
    <message>
        <source>Save sheet…</source>
        <translation>Enregistrer la fiche…</translation>
    </message>
    <message>
        <source>Upload set</source>
        <translation>Envoyer le jeu</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>Disposer</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Presse-papiers</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Page set</source>
        <translation>Jeu de pages</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Log menu</source>
        <translation>Menu du journal</translation>
    </message>
    <message>
        <source>The log&apos;s menu, to save the log</source>
        <translation>Le menu du journal, pour enregistrer le journal</translation>
    </message>
</context>
<context>
    <name>zel::CanvasPane</name>
    <message>
        <source>Grid spacing</source>
        <translation>Pas de la grille</translation>
    </message>
    <message>
        <source>Cursor position:</source>
        <translation>Position du curseur :</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Grid spacing in page pixels</source>
        <translation>Pas de la grille en pixels de page</translation>
    </message>
    <message>
        <source>Zoom: %1</source>
        <translation>Zoom : %1</translation>
    </message>
</context>
<context>
    <name>zel::Catalogue</name>
    <message>
        <source>small</source>
        <translation>petit</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>moyen</translation>
    </message>
    <message>
        <source>large</source>
        <translation>grand</translation>
    </message>
    <message>
        <source>Free text, %1, %2</source>
        <translation>Texte libre, %1, %2</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>Real time clock</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Count down</source>
        <translation>Compte à rebours</translation>
    </message>
    <message>
        <source>Chrono</source>
        <translation>Chrono</translation>
    </message>
    <message>
        <source>Est. time to wp</source>
        <translation>Tps est. balise</translation>
    </message>
    <message>
        <source>Est. time to start</source>
        <translation>Tps est. départ</translation>
    </message>
    <message>
        <source>Est. time to goal</source>
        <translation>Tps est. but</translation>
    </message>
    <message>
        <source>Start open time</source>
        <translation>Ouvert. départ</translation>
    </message>
    <message>
        <source>Arrival time wp</source>
        <translation>Arrivée balise</translation>
    </message>
    <message>
        <source>Arrival time goal</source>
        <translation>Arrivée but</translation>
    </message>
    <message>
        <source>Yaw</source>
        <translation>Lacet</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Tangage</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Roulis</translation>
    </message>
    <message>
        <source>G-Meter</source>
        <translation>Accéléromètre</translation>
    </message>
    <message>
        <source>Graphic altimeter</source>
        <translation>Altimètre graphique</translation>
    </message>
    <message>
        <source>Altimeter 1</source>
        <translation>Altimètre 1</translation>
    </message>
    <message>
        <source>Altimeter 2</source>
        <translation>Altimètre 2</translation>
    </message>
    <message>
        <source>Altimeter 3</source>
        <translation>Altimètre 3</translation>
    </message>
    <message>
        <source>Altimeter GPS</source>
        <translation>Altitude GPS</translation>
    </message>
    <message>
        <source>Alt. ovr. ground</source>
        <translation>Hauteur sol</translation>
    </message>
    <message>
        <source>Vert. CTR dist.</source>
        <translation>Dist. vert. CTR</translation>
    </message>
    <message>
        <source>Alt ovr. cur. WP</source>
        <translation>Haut. / balise act.</translation>
    </message>
    <message>
        <source>Alt. over Goal</source>
        <translation>Hauteur / but</translation>
    </message>
    <message>
        <source>Altimeter QNE</source>
        <translation>Altimètre QNE</translation>
    </message>
    <message>
        <source>Alt. Flight Level</source>
        <translation>Niveau de vol</translation>
    </message>
    <message>
        <source>Near. to cur. wp</source>
        <translation>Plus court bal. act.</translation>
    </message>
    <message>
        <source>CTR</source>
        <translation>CTR</translation>
    </message>
    <message>
        <source>To current wp</source>
        <translation>Vers balise act.</translation>
    </message>
    <message>
        <source>To Goal</source>
        <translation>Vers le but</translation>
    </message>
    <message>
        <source>To last ther.</source>
        <translation>Vers dern. therm.</translation>
    </message>
    <message>
        <source>Cross track err.</source>
        <translation>Écart de route</translation>
    </message>
    <message>
        <source>To takeoff</source>
        <translation>Vers le déco</translation>
    </message>
    <message>
        <source>Instant efficiency</source>
        <translation>Finesse inst.</translation>
    </message>
    <message>
        <source>Req. Eff. to WP</source>
        <translation>Finesse req. balise</translation>
    </message>
    <message>
        <source>Req. Eff. to Goal</source>
        <translation>Finesse req. but</translation>
    </message>
    <message>
        <source>HSI</source>
        <translation>HSI</translation>
    </message>
    <message>
        <source>Variometer</source>
        <translation>Variomètre</translation>
    </message>
    <message>
        <source>Vario integ.</source>
        <translation>Vario intégré</translation>
    </message>
    <message>
        <source>Vario netto</source>
        <translation>Vario net</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Air speed</source>
        <translation>Vitesse air</translation>
    </message>
    <message>
        <source>Ground speed</source>
        <translation>Vitesse sol</translation>
    </message>
    <message>
        <source>Speed to start</source>
        <translation>Vitesse au départ</translation>
    </message>
    <message>
        <source>GPS Tracking</source>
        <translation>Suivi GPS</translation>
    </message>
    <message>
        <source>Bear. last ther.</source>
        <translation>Relèv. dern. therm.</translation>
    </message>
    <message>
        <source>Bear. wp cent.</source>
        <translation>Relèv. centre bal.</translation>
    </message>
    <message>
        <source>Mag. heading</source>
        <translation>Cap magnétique</translation>
    </message>
    <message>
        <source>Bear. wp opt.</source>
        <translation>Relèv. balise opt.</translation>
    </message>
    <message>
        <source>Follow Me</source>
        <translation>Suivez-moi</translation>
    </message>
    <message>
        <source>Plotter</source>
        <translation>Traceur</translation>
    </message>
    <message>
        <source>Wide Compass</source>
        <translation>Compas large</translation>
    </message>
    <message>
        <source>Compass</source>
        <translation>Compas</translation>
    </message>
    <message>
        <source>Narrow Compass</source>
        <translation>Compas étroit</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Enregistreur</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Vent</translation>
    </message>
    <message>
        <source>Pressure in MB</source>
        <translation>Pression en hPa</translation>
    </message>
    <message>
        <source>Wp info</source>
        <translation>Info balise</translation>
    </message>
    <message>
        <source>Thermal assist</source>
        <translation>Assistant thermique</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>AHRS</source>
        <translation>AHRS</translation>
    </message>
    <message>
        <source>Free text</source>
        <translation>Texte libre</translation>
    </message>
    <message>
        <source>Altimeters</source>
        <translation>Altimètres</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Efficiency</source>
        <translation>Finesse</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Graphical navigation</source>
        <translation>Navigation graphique</translation>
    </message>
    <message>
        <source>Status, info and map</source>
        <translation>État, infos et carte</translation>
    </message>
</context>
<context>
    <name>zel::DestinationButton</name>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>unsaved</source>
        <translation>non enregistrée</translation>
    </message>
    <message>
        <source>page</source>
        <translation>page</translation>
    </message>
    <message>
        <source>page, unsaved</source>
        <translation>page, non enregistrée</translation>
    </message>
    <message>
        <source>Destination %1: %2, %3</source>
        <translation>Destination %1 : %2, %3</translation>
    </message>
    <message>
        <source>Shows its page on the canvas; the menu key opens its menu.</source>
        <translation>Affiche sa page sur le plan de travail ; la touche Menu ouvre son menu.</translation>
    </message>
</context>
<context>
    <name>zel::Destinations</name>
    <message>
        <source>Page 1 Tarvex flight thermal</source>
        <translation>Page 1 Tarvex vol thermique</translation>
    </message>
    <message>
        <source>Page 2 Tarvex flight glide</source>
        <translation>Page 2 Tarvex vol transition</translation>
    </message>
    <message>
        <source>Page 3 Tarvex start thermal</source>
        <translation>Page 3 Tarvex départ thermique</translation>
    </message>
    <message>
        <source>Page 4 Tarvex start glide</source>
        <translation>Page 4 Tarvex départ transition</translation>
    </message>
    <message>
        <source>Page 5 Tarvex goal thermal</source>
        <translation>Page 5 Tarvex but thermique</translation>
    </message>
    <message>
        <source>Page 6 Tarvex goal glide</source>
        <translation>Page 6 Tarvex but transition</translation>
    </message>
    <message>
        <source>Page 7 Ludrex cross thermal</source>
        <translation>Page 7 Ludrex cross thermique</translation>
    </message>
    <message>
        <source>Page 8 Ludrex cross glide</source>
        <translation>Page 8 Ludrex cross transition</translation>
    </message>
    <message>
        <source>Page 9 Compass</source>
        <translation>Page 9 Compas</translation>
    </message>
    <message>
        <source>Page 10 Relax</source>
        <translation>Page 10 Détente</translation>
    </message>
    <message>
        <source>Page 11 Ahrs</source>
        <translation>Page 11 AHRS</translation>
    </message>
    <message>
        <source>Page 12 Map</source>
        <translation>Page 12 Carte</translation>
    </message>
</context>
<context>
    <name>zel::DestinationsView</name>
    <message>
        <source>Destination pages</source>
        <translation>Pages de destination</translation>
    </message>
    <message>
        <source>Page set</source>
        <translation>Jeu de pages</translation>
    </message>
</context>
<context>
    <name>zel::Dialogs</name>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
</context>
<context>
    <name>zel::DocumentFile</name>
    <message>
        <source>The page was not saved.</source>
        <translation>La page n’a pas été enregistrée.</translation>
    </message>
    <message>
        <source>The page set was not saved.</source>
        <translation>Le jeu de pages n’a pas été enregistré.</translation>
    </message>
</context>
<context>
    <name>zel::ElementSpoken</name>
    <message>
        <source>Free text</source>
        <translation>Texte libre</translation>
    </message>
    <message>
        <source>Graphic field</source>
        <translation>Champ graphique</translation>
    </message>
    <message>
        <source>Data field</source>
        <translation>Champ de données</translation>
    </message>
</context>
<context>
    <name>zel::Files</name>
    <message>
        <source>Unable to create directory &quot;%1&quot;</source>
        <translation>Impossible de créer le dossier « %1 »</translation>
    </message>
    <message>
        <source>Unable to write &quot;%1&quot;: the settings would be larger than %2 bytes</source>
        <translation>Impossible d’écrire « %1 » : les réglages dépasseraient %2 octets</translation>
    </message>
    <message>
        <source>its copy could not be made (%1)</source>
        <translation>sa copie n’a pas pu être faite (%1)</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was not read: %2. The defaults are used and the file is left as it is.</source>
        <translation>Le fichier de réglages « %1 » n’a pas été lu : %2. Les valeurs par défaut sont utilisées et le fichier reste tel quel.</translation>
    </message>
    <message>
        <source>Unable to write &quot;%1&quot;: %2</source>
        <translation>Impossible d’écrire « %1 » : %2</translation>
    </message>
    <message>
        <source>Unable to write &quot;%1&quot;</source>
        <translation>Impossible d’écrire « %1 »</translation>
    </message>
    <message>
        <source>Unable to read &quot;%1&quot;: %2</source>
        <translation>Impossible de lire « %1 » : %2</translation>
    </message>
    <message>
        <source>Unable to open &quot;%1&quot;: %2</source>
        <translation>Impossible d’ouvrir « %1 » : %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file</source>
        <translation>« %1 » n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>its links go round in a loop</source>
        <translation>ses liens tournent en boucle</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>un tube nommé</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>it is %1</source>
        <translation>c’est %1</translation>
    </message>
    <message>
        <source>it links to %1, &quot;%2&quot;</source>
        <translation>il pointe vers %1, « %2 »</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c’est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is a device, pipe or socket, not a file</source>
        <translation>c’est un périphérique, un tube ou un socket, pas un fichier</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation>il dépasse %1 octets</translation>
    </message>
    <message>
        <source> (%1 bytes)</source>
        <translation> (%1 octets)</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes could be written</source>
        <translation>seuls %1 octets sur %2 ont pu être écrits</translation>
    </message>
    <message>
        <source>it was replaced while written</source>
        <translation>il a été remplacé pendant l’écriture</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>l’image n’a pas pu être encodée</translation>
    </message>
</context>
<context>
    <name>zel::GuardedHandlers</name>
    <message>
        <source>%1 error raised, with message : %2</source>
        <translation>Erreur %1 survenue, avec le message : %2</translation>
    </message>
    <message>
        <source>Exception error raised, with message : </source>
        <translation>Exception survenue, avec le message : </translation>
    </message>
</context>
<context>
    <name>zel::HistoryCommands</name>
    <message>
        <source>Undo %1</source>
        <translation>Annuler %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rétablir %1</translation>
    </message>
</context>
<context>
    <name>zel::KeysWindow</name>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>What they do</source>
        <translation>Ce qu’elles font</translation>
    </message>
</context>
<context>
    <name>zel::LogPane</name>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Save log</source>
        <translation>Enregistrer le journal</translation>
    </message>
    <message>
        <source>Save ZelPagesConfigurator log file</source>
        <translation>Enregistrer le journal de ZelPagesConfigurator</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <translation>Fichier texte (*.txt)</translation>
    </message>
</context>
<context>
    <name>zel::MainWindow</name>
    <message>
        <source>New Zel firmware available!</source>
        <translation>Nouveau firmware Zel disponible !</translation>
    </message>
    <message>
        <source>Ver.:</source>
        <translation>Vers. :</translation>
    </message>
    <message>
        <source>Page designer</source>
        <translation>Conception de pages</translation>
    </message>
    <message>
        <source>Page uploader</source>
        <translation>Envoi de pages</translation>
    </message>
    <message>
        <source>An upload is running: the page cannot change now.</source>
        <translation>Un envoi est en cours : la page ne peut pas changer maintenant.</translation>
    </message>
    <message>
        <source>Ver.: %1 %2</source>
        <translation>Vers. : %1 %2</translation>
    </message>
    <message>
        <source>The starter pages are not installed.</source>
        <translation>Les pages de départ ne sont pas installées.</translation>
    </message>
</context>
<context>
    <name>zel::MenuButton</name>
    <message>
        <source>Alt+Down opens its menu</source>
        <translation>Alt+Bas ouvre son menu</translation>
    </message>
</context>
<context>
    <name>zel::Messages</name>
    <message>
        <source>Definition: %1 not found in definition unit.</source>
        <translation>Définition : %1 introuvable dans l’unité de définition.</translation>
    </message>
    <message>
        <source>Definition: %1 option: %2 not found in definition unit.</source>
        <translation>Définition : %1 option : %2 introuvable dans l’unité de définition.</translation>
    </message>
    <message>
        <source>You have reach the maximum components per page allowed.</source>
        <translation>Vous avez atteint le nombre maximal d’éléments par page.</translation>
    </message>
    <message>
        <source>You have reach the maximum free text labels per page allowed.</source>
        <translation>Vous avez atteint le nombre maximal de textes libres par page.</translation>
    </message>
    <message>
        <source>Only one component for each type allowed per page.</source>
        <translation>Un seul élément de chaque type est autorisé par page.</translation>
    </message>
    <message>
        <source>The free text label length can be maximum 20 char.</source>
        <translation>Un texte libre peut compter au plus 20 caractères.</translation>
    </message>
    <message>
        <source>The free text label size exceeded screen width.</source>
        <translation>Le texte libre dépasse la largeur de l’écran.</translation>
    </message>
    <message>
        <source>The free text label size can be maximum 239 px.</source>
        <translation>Un texte libre peut mesurer au plus 239 px.</translation>
    </message>
    <message>
        <source>Error on page file load. Page file corrupted</source>
        <translation>Erreur au chargement du fichier de page. Fichier de page corrompu</translation>
    </message>
</context>
<context>
    <name>zel::NetworkHttpClient</name>
    <message>
        <source>The body is larger than %1 bytes</source>
        <translation>Le contenu dépasse %1 octets</translation>
    </message>
    <message>
        <source>No answer within %1 s</source>
        <translation>Pas de réponse en %1 s</translation>
    </message>
    <message>
        <source>Replaced by a new request</source>
        <translation>Remplacée par une nouvelle requête</translation>
    </message>
    <message>
        <source>Not an http or https address: &quot;%1&quot;</source>
        <translation>Pas une adresse http ou https : « %1 »</translation>
    </message>
</context>
<context>
    <name>zel::PageCanvas</name>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>Disposer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Free text label</source>
        <translation>Texte libre</translation>
    </message>
    <message>
        <source>Please input here the text caption</source>
        <translation>Saisissez ici le texte</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Select one free text label to change its text.</source>
        <translation>Sélectionnez un texte libre pour en modifier le texte.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Bring to front</source>
        <translation>Mettre au premier plan</translation>
    </message>
    <message>
        <source>Send to back</source>
        <translation>Mettre à l’arrière-plan</translation>
    </message>
    <message>
        <source>The clipboard holds no page elements to paste.</source>
        <translation>Le presse-papiers ne contient aucun élément de page à coller.</translation>
    </message>
</context>
<context>
    <name>zel::PageDocument</name>
    <message>
        <source>Place</source>
        <translation>Placer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>zel::PageFileCommands</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Aucun fichier récent</translation>
    </message>
    <message>
        <source>Save page set</source>
        <translation>Enregistrer le jeu de pages</translation>
    </message>
</context>
<context>
    <name>zel::PageFiles</name>
    <message>
        <source>Open Brevona Zel Page</source>
        <translation>Ouvrir une page Brevona Zel</translation>
    </message>
    <message>
        <source>Save Brevona Zel Page</source>
        <translation>Enregistrer la page Brevona Zel</translation>
    </message>
    <message>
        <source>Brevona Zel Page (*.dat)</source>
        <translation>Page Brevona Zel (*.dat)</translation>
    </message>
    <message>
        <source>Page bitmap (*.bmp)</source>
        <translation>Image de page (*.bmp)</translation>
    </message>
    <message>
        <source>The page was not saved. If you continue with page load you will lose any change. Do you want continue?</source>
        <translation>La page n’a pas été enregistrée. Si vous chargez une page, vous perdrez toutes les modifications. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>The page was not saved. If you continue with page clear you will lose any change. Do you want continue?</source>
        <translation>La page n’a pas été enregistrée. Si vous effacez la page, vous perdrez toutes les modifications. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>The page was not saved. If you continue with application close you will lose any change. Do you want continue?</source>
        <translation>La page n’a pas été enregistrée. Si vous fermez le programme, vous perdrez toutes les modifications. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Page set (*.zelset)</source>
        <translation>Jeu de pages (*.zelset)</translation>
    </message>
</context>
<context>
    <name>zel::PalettePane</name>
    <message>
        <source>Items found</source>
        <translation>Éléments trouvés</translation>
    </message>
    <message>
        <source>Search the palette</source>
        <translation>Rechercher dans la palette</translation>
    </message>
    <message>
        <source>Search (Ctrl+F)</source>
        <translation>Rechercher (Ctrl+F)</translation>
    </message>
    <message>
        <source>No field matches</source>
        <translation>Aucun champ ne correspond</translation>
    </message>
</context>
<context>
    <name>zel::PrivateModule</name>
    <message>
        <source>The module %1 was not found in %2</source>
        <translation>Le module %1 est introuvable dans %2</translation>
    </message>
    <message>
        <source>The module %1 could not be loaded: %2</source>
        <translation>Le module %1 n’a pas pu être chargé : %2</translation>
    </message>
    <message>
        <source>The program %1 was not found in %2</source>
        <translation>Le programme %1 est introuvable dans %2</translation>
    </message>
</context>
<context>
    <name>zel::ProcessHttpClient</name>
    <message>
        <source>exit code %1</source>
        <translation>code de sortie %1</translation>
    </message>
    <message>
        <source>%1 ended without an answer (%2)</source>
        <translation>%1 s’est terminé sans réponse (%2)</translation>
    </message>
</context>
<context>
    <name>zel::PropertyPanel</name>
    <message>
        <source>Fixed</source>
        <translation>Fixe</translation>
    </message>
    <message>
        <source>Field name:</source>
        <translation>Nom du champ :</translation>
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
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Reverse color</source>
        <translation>Inverser les couleurs</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Squared</source>
        <translation>Carrée</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>Arrondie</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Label text</source>
        <translation>Texte du libellé</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Taille du texte</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>%1 cannot change where the element stands now.</source>
        <translation>%1 ne peut pas changer là où se trouve l’élément.</translation>
    </message>
    <message>
        <source>%1 must be from %2 to %3.</source>
        <translation>%1 doit être compris entre %2 et %3.</translation>
    </message>
</context>
<context>
    <name>zel::SelectMoveTool</name>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionner</translation>
    </message>
</context>
<context>
    <name>zel::SetCommands</name>
    <message>
        <source>Move to</source>
        <translation>Déplacer vers</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Copier vers</translation>
    </message>
    <message>
        <source>Add a page file to %1</source>
        <translation>Ajouter un fichier de page à %1</translation>
    </message>
    <message>
        <source>Add page from file</source>
        <translation>Ajouter une page depuis un fichier</translation>
    </message>
    <message>
        <source>The starter pages are not installed.</source>
        <translation>Les pages de départ ne sont pas installées.</translation>
    </message>
    <message>
        <source>There is no starter page for %1.</source>
        <translation>Il n’y a pas de page de départ pour %1.</translation>
    </message>
    <message>
        <source>Add starter page</source>
        <translation>Ajouter la page de départ</translation>
    </message>
    <message>
        <source>(new)</source>
        <translation>(nouveau)</translation>
    </message>
    <message>
        <source>The set holds no page.</source>
        <translation>Le jeu ne contient aucune page.</translation>
    </message>
    <message>
        <source>Page set %1</source>
        <translation>Jeu de pages %1</translation>
    </message>
    <message>
        <source>The sheet could not be printed.</source>
        <translation>La fiche n’a pas pu être imprimée.</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>Save sheet</source>
        <translation>Enregistrer la fiche</translation>
    </message>
    <message>
        <source>new set</source>
        <translation>nouveau jeu</translation>
    </message>
    <message>
        <source>Sending the page set: %1</source>
        <translation>Envoi du jeu de pages : %1</translation>
    </message>
</context>
<context>
    <name>zel::SetDocument</name>
    <message>
        <source>New page</source>
        <translation>Nouvelle page</translation>
    </message>
    <message>
        <source>Swap pages</source>
        <translation>Échanger les pages</translation>
    </message>
    <message>
        <source>Move page</source>
        <translation>Déplacer la page</translation>
    </message>
    <message>
        <source>Copy page</source>
        <translation>Copier la page</translation>
    </message>
    <message>
        <source>Remove page</source>
        <translation>Retirer la page</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>zel::UploadSession</name>
    <message>
        <source>Selected com port: %1</source>
        <translation>Port COM choisi : %1</translation>
    </message>
    <message>
        <source>Selected page: %1</source>
        <translation>Page choisie : %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Pages written: %1.</source>
        <translation>Pages écrites : %1.</translation>
    </message>
    <message>
        <source> Aborted: %1.</source>
        <translation> Interrompue : %1.</translation>
    </message>
    <message>
        <source> Failed: %1.</source>
        <translation> Échec : %1.</translation>
    </message>
    <message>
        <source> Not tried: %1.</source>
        <translation> Non tentées : %1.</translation>
    </message>
    <message>
        <source>Operation aborted...</source>
        <translation>Opération interrompue...</translation>
    </message>
    <message>
        <source>Page upload finished.</source>
        <translation>Envoi de la page terminé.</translation>
    </message>
    <message>
        <source>Failed to write device...</source>
        <translation>Échec de l’écriture dans l’instrument...</translation>
    </message>
    <message>
        <source>The system refused access to %1 (permission denied). On Linux, add your user to the dialout group (sudo usermod -a -G dialout $USER), then log out and in again.</source>
        <translation>Le système refuse l’accès à %1 (permission refusée). Sous Linux, ajoutez votre utilisateur au groupe dialout (sudo usermod -a -G dialout $USER), puis déconnectez-vous et reconnectez-vous.</translation>
    </message>
    <message>
        <source>The device %1 is busy: another program is using it. Close that program and try again.</source>
        <translation>Le périphérique %1 est occupé : un autre programme l’utilise. Fermez ce programme et réessayez.</translation>
    </message>
    <message>
        <source>Device discovery...</source>
        <translation>Recherche de l’instrument...</translation>
    </message>
    <message>
        <source>Connection search: %1</source>
        <translation>Recherche de connexion : %1</translation>
    </message>
    <message>
        <source>Communication error on %1</source>
        <translation>Erreur de communication sur %1</translation>
    </message>
    <message>
        <source>Device found connected to %1</source>
        <translation>Instrument trouvé sur %1</translation>
    </message>
    <message>
        <source>Device connected but the response is not understood.</source>
        <translation>Instrument connecté, mais sa réponse n’est pas comprise.</translation>
    </message>
    <message>
        <source>Device discovery cancelled.</source>
        <translation>Recherche de l’instrument annulée.</translation>
    </message>
    <message>
        <source>Device not found. Please verify the connection cable.</source>
        <translation>Instrument introuvable. Vérifiez le câble de connexion.</translation>
    </message>
    <message>
        <source>Try to connect to port %1</source>
        <translation>Tentative de connexion au port %1</translation>
    </message>
    <message>
        <source>Not connected...</source>
        <translation>Non connecté...</translation>
    </message>
    <message>
        <source>Please verify the connection cable and set instrument to ZelTools mode.</source>
        <translation>Vérifiez le câble de connexion et mettez l’instrument en mode ZelTools.</translation>
    </message>
    <message>
        <source>Connected on %1</source>
        <translation>Connecté sur %1</translation>
    </message>
    <message>
        <source>Unable to connect to device...</source>
        <translation>Connexion à l’instrument impossible...</translation>
    </message>
    <message>
        <source>Model found: %1 Serial number: %2 Version: %3</source>
        <translation>Modèle trouvé : %1 Numéro de série : %2 Version : %3</translation>
    </message>
    <message>
        <source>NEW BREVONA ZEL FIRMWARE AVAILABLE. Please visit Brevona web site.</source>
        <translation>NOUVEAU FIRMWARE BREVONA ZEL DISPONIBLE. Consultez le site web de Brevona.</translation>
    </message>
    <message>
        <source>PLEASE WAIT. Do not disconnect the device.</source>
        <translation>VEUILLEZ PATIENTER. Ne débranchez pas l’instrument.</translation>
    </message>
    <message>
        <source>No destination page %1 for %2. Nothing was sent.</source>
        <translation>Aucune page de destination %1 pour %2. Rien n’a été envoyé.</translation>
    </message>
    <message>
        <source>%1 is given twice (%2). Nothing was sent.</source>
        <translation>%1 est attribuée deux fois (%2). Rien n’a été envoyé.</translation>
    </message>
    <message>
        <source>: %1 (%2). Nothing was sent.</source>
        <translation> : %1 (%2). Rien n’a été envoyé.</translation>
    </message>
    <message>
        <source>Selected page set: pages %1</source>
        <translation>Jeu de pages choisi : pages %1</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Écriture...</translation>
    </message>
    <message>
        <source>Writing page: %1 (%2)</source>
        <translation>Écriture de la page : %1 (%2)</translation>
    </message>
</context>
<context>
    <name>zel::UploaderTab</name>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Set COM</source>
        <translation>Port COM</translation>
    </message>
    <message>
        <source>Set page</source>
        <translation>Page cible</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompre</translation>
    </message>
    <message>
        <source>Click here to abort current operation</source>
        <translation>Cliquez ici pour interrompre l’opération en cours</translation>
    </message>
    <message>
        <source>You must select the destination page. Please use set page button to select the destination page ID</source>
        <translation>Vous devez choisir la page de destination. Utilisez le bouton « Page cible » pour la choisir.</translation>
    </message>
    <message>
        <source>An upload is still running: nothing new was started.</source>
        <translation>Un envoi est encore en cours : rien de nouveau n’a été lancé.</translation>
    </message>
    <message>
        <source>Upload set</source>
        <translation>Envoyer le jeu</translation>
    </message>
    <message>
        <source>The destination shown holds no page: there is nothing to send. Add a page to it, or show another destination.</source>
        <translation>La destination affichée ne contient aucune page : il n’y a rien à envoyer. Ajoutez-y une page, ou affichez une autre destination.</translation>
    </message>
    <message>
        <source>Autosearch</source>
        <translation>Recherche auto</translation>
    </message>
</context>
<context>
    <name>zel::VersionsCheck</name>
    <message>
        <source>Download in progress %1%</source>
        <translation>Téléchargement en cours %1%</translation>
    </message>
    <message>
        <source>The versions file is larger than %1 bytes and was refused.</source>
        <translation>Le fichier des versions dépasse %1 octets et a été refusé.</translation>
    </message>
    <message>
        <source>Versions file successfully update.</source>
        <translation>Fichier des versions mis à jour.</translation>
    </message>
    <message>
        <source>Problem to update versions info file. To update this file you must be connected to internet.</source>
        <translation>Impossible de mettre à jour le fichier des versions. Une connexion à Internet est nécessaire.</translation>
    </message>
    <message>
        <source>New ZelPages version available. Please download it form Brevona web site.</source>
        <translation>Nouvelle version de ZelPages disponible. Téléchargez-la sur le site web de Brevona.</translation>
    </message>
    <message>
        <source>ZelPages is updated.</source>
        <translation>ZelPages est à jour.</translation>
    </message>
</context>
</TS>
