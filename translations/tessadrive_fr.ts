<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>tessadrive::DeviceUsers</name>
    <message>
        <source>The virtual robot cannot watch its device %1 for the panel&apos;s opening and closing: %2.</source>
        <translation>Le robot virtuel ne peut pas surveiller son périphérique %1 pour savoir quand le panneau l’ouvre et le ferme&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>tessadrive::Form1</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Port No.</source>
        <translation>N° port</translation>
    </message>
    <message>
        <source>Opens the serial port whose number is in the box.</source>
        <translation>Ouvre le port série dont le numéro figure dans le champ.</translation>
    </message>
    <message>
        <source>Key: %1.</source>
        <translation>Touche&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Keys: %1.</source>
        <translation>Touches&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Sends %1: the robot drives forward.</source>
        <translation>Envoie %1&#xa0;: le robot avance.</translation>
    </message>
    <message>
        <source>Sends %1: the robot drives backward.</source>
        <translation>Envoie %1&#xa0;: le robot recule.</translation>
    </message>
    <message>
        <source>Sends %1: the robot turns left.</source>
        <translation>Envoie %1&#xa0;: le robot tourne à gauche.</translation>
    </message>
    <message>
        <source>Sends %1: the robot turns right.</source>
        <translation>Envoie %1&#xa0;: le robot tourne à droite.</translation>
    </message>
    <message>
        <source>Sends %1: the robot stops.</source>
        <translation>Envoie %1&#xa0;: le robot s’arrête.</translation>
    </message>
    <message>
        <source>Drives a robot over a serial line.</source>
        <translation>Pilote un robot par une liaison série.</translation>
    </message>
    <message>
        <source>The port is closed: open it first with %1.</source>
        <translation>Le port est fermé&#xa0;: ouvrez-le d’abord avec %1.</translation>
    </message>
    <message>
        <source>Closes the port without stopping the robot: send Stop first.</source>
        <translation>Ferme le port sans arrêter le robot&#xa0;: envoyez d’abord Arrêt.</translation>
    </message>
</context>
<context>
    <name>tessadrive::PortLink</name>
    <message>
        <source>The virtual robot could not make the virtual ports folder %1: %2.</source>
        <translation>Le robot virtuel n’a pas pu créer le dossier des ports virtuels %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The virtual robot could not link its device %1 as %2: %3.</source>
        <translation>Le robot virtuel n’a pas pu lier son périphérique %1 sous le nom %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>The virtual ports folder %1 has no free name for the virtual robot: remove the links there that are no longer used.</source>
        <translation>Le dossier des ports virtuels %1 n’a plus de nom libre pour le robot virtuel&#xa0;: supprimez les liens qui n’y servent plus.</translation>
    </message>
    <message>
        <source>%1 The panel would not find the virtual robot there.</source>
        <extracomment>%1 is a whole sentence: why the virtual ports folder is not used.</extracomment>
        <translation>%1 Le panneau n’y trouverait pas le robot virtuel.</translation>
    </message>
</context>
<context>
    <name>tessadrive::PortListToolTip</name>
    <message>
        <source>Port %1 is open: %2</source>
        <translation>Le port %1 est ouvert&#xa0;: %2</translation>
    </message>
    <message>
        <source>Port %1 is open: %2, %3</source>
        <translation>Le port %1 est ouvert&#xa0;: %2, %3</translation>
    </message>
</context>
<context>
    <name>tessadrive::PortNumbering</name>
    <message>
        <source>There is no port %1: this computer has no serial port.</source>
        <translation>Il n’y a pas de port %1&#xa0;: cet ordinateur n’a aucun port série.</translation>
    </message>
    <message>
        <source>There is no port %1. The serial ports on this computer are: %2.</source>
        <translation>Il n’y a pas de port %1. Les ports série de cet ordinateur sont&#xa0;: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1, and %Ln more</source>
        <extracomment>The first ports of a long list (%1), then how many more there are.</extracomment>
        <translation>
            <numerusform>%1 et %Ln autre</numerusform>
            <numerusform>%1 et %Ln autres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tessadrive::PtyEndpoint</name>
    <message>
        <source>The virtual robot could not make a pseudo-terminal: %1.</source>
        <translation>Le robot virtuel n’a pas pu créer de pseudo-terminal&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The virtual robot could not watch the line settings of its pseudo-terminal: %1.</source>
        <translation>Le robot virtuel n’a pas pu surveiller les paramètres de ligne de son pseudo-terminal&#xa0;: %1.</translation>
    </message>
    <message>
        <source>it was closed</source>
        <translation>il a été fermé</translation>
    </message>
    <message>
        <source>The virtual robot&apos;s pseudo-terminal %1 stopped working: %2.</source>
        <translation>Le pseudo-terminal %1 du robot virtuel a cessé de fonctionner&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>tessadrive::RobotView</name>
    <message>
        <source>east</source>
        <translation>est</translation>
    </message>
    <message>
        <source>north-east</source>
        <translation>nord-est</translation>
    </message>
    <message>
        <source>north</source>
        <translation>nord</translation>
    </message>
    <message>
        <source>north-west</source>
        <translation>nord-ouest</translation>
    </message>
    <message>
        <source>west</source>
        <translation>ouest</translation>
    </message>
    <message>
        <source>south-west</source>
        <translation>sud-ouest</translation>
    </message>
    <message>
        <source>south</source>
        <translation>sud</translation>
    </message>
    <message>
        <source>south-east</source>
        <translation>sud-est</translation>
    </message>
    <message>
        <source>%1 m from the left wall, %2 m from the bottom, heading %3, holding %4</source>
        <translation>à %1&#xa0;m du mur de gauche, à %2&#xa0;m du bas, cap&#xa0;: %3, commande en cours&#xa0;: %4</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1&#xa0;; %2</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>squares of %1 m</source>
        <translation>carreaux de %1&#xa0;m</translation>
    </message>
    <message>
        <source>The robot is pushing against the left wall: turn it or drive it back.</source>
        <translation>Le robot pousse contre le mur de gauche&#xa0;: faites-le tourner ou reculer.</translation>
    </message>
    <message>
        <source>The robot is pushing against the right wall: turn it or drive it back.</source>
        <translation>Le robot pousse contre le mur de droite&#xa0;: faites-le tourner ou reculer.</translation>
    </message>
    <message>
        <source>The robot is pushing against the bottom wall: turn it or drive it back.</source>
        <translation>Le robot pousse contre le mur du bas&#xa0;: faites-le tourner ou reculer.</translation>
    </message>
    <message>
        <source>The robot is pushing against the top wall: turn it or drive it back.</source>
        <translation>Le robot pousse contre le mur du haut&#xa0;: faites-le tourner ou reculer.</translation>
    </message>
</context>
<context>
    <name>tessadrive::RobotWindow</name>
    <message>
        <source>Holding: %1</source>
        <translation>Commande en cours&#xa0;: %1</translation>
    </message>
    <message>
        <source>Bytes received: %1</source>
        <translation>Octets reçus&#xa0;: %1</translation>
    </message>
    <message>
        <source>Last commands:</source>
        <translation>Dernières commandes&#xa0;:</translation>
    </message>
    <message>
        <source>Tessadrive virtual robot</source>
        <translation>Robot virtuel Tessadrive</translation>
    </message>
    <message>
        <source>No port number</source>
        <translation>Aucun numéro de port</translation>
    </message>
    <message>
        <source>The panel does not count %1 among its ports now. Check that the panel and the virtual robot run with the same XDG_RUNTIME_DIR.</source>
        <translation>Le panneau ne compte pas %1 parmi ses ports pour l’instant. Vérifiez que le panneau et le robot virtuel utilisent le même XDG_RUNTIME_DIR.</translation>
    </message>
    <message>
        <source>Tessadrive virtual robot – port %1</source>
        <translation>Robot virtuel Tessadrive – port %1</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>Port %1</translation>
    </message>
    <message>
        <source>Type %1 into the Port No. box of the panel and click Open. The port is %2, linked as %3.</source>
        <translation>Saisissez %1 dans le champ «&#xa0;N° port&#xa0;» du panneau et cliquez sur «&#xa0;Ouvrir&#xa0;». Le port est %2, lié sous le nom %3.</translation>
    </message>
    <message>
        <source>Line: %1</source>
        <translation>Ligne&#xa0;: %1</translation>
    </message>
    <message>
        <source>Line: not set yet; it shows when the panel opens the port.</source>
        <translation>Ligne&#xa0;: pas encore réglée&#xa0;; elle s’affiche quand le panneau ouvre le port.</translation>
    </message>
    <message>
        <source>Set the robot at the middle of the floor again and clear its trail</source>
        <translation>Remettre le robot au milieu du sol et effacer sa trace</translation>
    </message>
    <message>
        <source>Last commands</source>
        <translation>Dernières commandes</translation>
    </message>
    <message>
        <source>The panel has the port open. The port is %1, linked as %2.</source>
        <translation>Le panneau a ouvert le port. Le port est %1, lié sous le nom %2.</translation>
    </message>
    <message>
        <source>&amp;Put back</source>
        <translation>&amp;Replacer</translation>
    </message>
    <message>
        <source>A program other than the panel has the port open. The port is %1, linked as %2.</source>
        <translation>Un programme autre que le panneau a ouvert le port. Le port est %1, lié sous le nom %2.</translation>
    </message>
</context>
<context>
    <name>tessadrive::command_line</name>
    <message>
        <source>%1: &quot;%2&quot; is not an option of this program; &quot;%1 --help&quot; lists them.
</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» n’est pas une option de ce programme&#xa0;; «&#xa0;%1 --help&#xa0;» les énumère.
</translation>
    </message>
    <message>
        <source>Usage: %1 [--list-ports | --help | --version]

Drives a robot over a serial line from a small window. Type the number of the serial port into the Port No. box, click Open, and drive with Forward, Backward, Left, Right and Stop: each click sends one letter at 9600 bit/s, 8N1. Close and quitting send nothing, so the robot keeps its last command: click Stop before Close.

Options:
  --list-ports   Print the serial ports as the panel numbers them now.
  -h, --help     Show this text.
  -v, --version  Show the version.

Qt&apos;s own options, such as -platform, -style and -reverse, work as well.
More in &quot;man tessadrive&quot;.
</source>
        <translation>Utilisation&#xa0;: %1 [--list-ports | --help | --version]

Pilote un robot par une liaison série depuis une petite fenêtre. Saisissez le numéro du port série dans le champ «&#xa0;N° port&#xa0;», cliquez sur «&#xa0;Ouvrir&#xa0;» et pilotez avec «&#xa0;Avancer&#xa0;», «&#xa0;Reculer&#xa0;», «&#xa0;Gauche&#xa0;», «&#xa0;Droite&#xa0;» et «&#xa0;Arrêt&#xa0;»&#xa0;: chaque clic envoie une lettre à 9600&#xa0;bit/s, 8N1. «&#xa0;Fermer&#xa0;» et quitter n’envoient rien, le robot garde donc sa dernière commande&#xa0;: cliquez sur «&#xa0;Arrêt&#xa0;» avant «&#xa0;Fermer&#xa0;».

Options&#xa0;:
  --list-ports   Afficher les ports série tels que le panneau les numérote maintenant.
  -h, --help     Afficher ce texte.
  -v, --version  Afficher la version.

Les options propres à Qt, comme -platform, -style et -reverse, fonctionnent aussi.
Plus d’informations dans «&#xa0;man tessadrive&#xa0;».
</translation>
    </message>
    <message>
        <source>
Keys in the window:
  Alt+O   Open (Enter in the Port No. box as well)
  Alt+C   Close
  Alt+P   Go to the Port No. box, its number selected
While the port is open, Up, Down, Left, Right and Escape send Forward, Backward, Left, Right and Stop. Digits and the keypad never drive: the keypad is left to screen readers.
</source>
        <translation>
Touches dans la fenêtre&#xa0;:
  Alt+O   Ouvrir (Entrée dans la case N° port aussi)
  Alt+C   Fermer
  Alt+P   Aller à la case N° port, son numéro sélectionné
Tant que le port est ouvert, Haut, Bas, Gauche, Droite et Échap envoient Avancer, Reculer, Gauche, Droite et Arrêt. Les chiffres et le pavé numérique ne pilotent jamais le robot&#xa0;: le pavé numérique est laissé aux lecteurs d’écran.
</translation>
    </message>
</context>
<context>
    <name>tessadrive::drive_command</name>
    <message>
        <source>Forward</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
</context>
<context>
    <name>tessadrive::error_report</name>
    <message>
        <source>Tessadrive ran out of memory; close other programs and try again.</source>
        <translation>Tessadrive manque de mémoire&#xa0;; fermez d’autres programmes et réessayez.</translation>
    </message>
    <message>
        <source>Something went wrong: %1.</source>
        <translation>Une erreur s’est produite&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>tessadrive::line_report</name>
    <message>
        <source>even parity</source>
        <translation>parité paire</translation>
    </message>
    <message>
        <source>odd parity</source>
        <translation>parité impaire</translation>
    </message>
    <message>
        <source>mark parity</source>
        <translation>parité marque</translation>
    </message>
    <message>
        <source>space parity</source>
        <translation>parité espace</translation>
    </message>
    <message>
        <source>no parity</source>
        <translation>sans parité</translation>
    </message>
    <message>
        <source>1.5 stop bits</source>
        <translation>1,5&#xa0;bit de stop</translation>
    </message>
    <message>
        <source>2 stop bits</source>
        <translation>2&#xa0;bits de stop</translation>
    </message>
    <message>
        <source>1 stop bit</source>
        <translation>1&#xa0;bit de stop</translation>
    </message>
    <message>
        <source>%1 bit/s, %2 data bits, %3, %4</source>
        <translation>%1&#xa0;bit/⁠s, %2&#xa0;bits de données, %3, %4</translation>
    </message>
    <message>
        <source>Warning: the line is set to %1; a real robot reads 9600 8N1 and would see garbage.</source>
        <translation>Attention&#xa0;: la ligne est réglée sur %1&#xa0;; un vrai robot lit en 9600 8N1 et ne recevrait que des données incohérentes.</translation>
    </message>
    <message>
        <source>Line set to %1</source>
        <translation>Ligne réglée sur %1</translation>
    </message>
</context>
<context>
    <name>tessadrive::line_settings</name>
    <message>
        <source>The line settings &quot;%1&quot; are not valid: %2. They are written as speed, parity, data bits and stop bits, for example &quot;9600,N,8,1&quot;.</source>
        <translation>Les paramètres de ligne «&#xa0;%1&#xa0;» ne sont pas valides&#xa0;: %2. Ils s’écrivent vitesse, parité, bits de données et bits de stop, par exemple «&#xa0;9600,N,8,1&#xa0;».</translation>
    </message>
    <message>
        <source>the speed &quot;%1&quot; is not a whole number of bits per second between 1 and %2</source>
        <translation>la vitesse «&#xa0;%1&#xa0;» n’est pas un nombre entier de bits par seconde compris entre 1 et %2</translation>
    </message>
    <message>
        <source>the parity &quot;%1&quot; is not one of N, E, O, M or S</source>
        <translation>la parité «&#xa0;%1&#xa0;» n’est ni N, ni E, ni O, ni M, ni S</translation>
    </message>
    <message>
        <source>the data bits &quot;%1&quot; are not 5, 6, 7 or 8</source>
        <translation>les bits de données «&#xa0;%1&#xa0;» ne valent ni 5, ni 6, ni 7, ni 8</translation>
    </message>
    <message>
        <source>the stop bits &quot;%1&quot; are not 1, 1.5 or 2</source>
        <translation>les bits de stop «&#xa0;%1&#xa0;» ne valent ni 1, ni 1.5, ni 2</translation>
    </message>
    <message>
        <source>they need four fields separated by commas</source>
        <translation>il faut quatre champs séparés par des virgules</translation>
    </message>
</context>
<context>
    <name>tessadrive::log_line</name>
    <message>
        <source>0x%1 ignored</source>
        <translation>0x%1 ignoré</translation>
    </message>
</context>
<context>
    <name>tessadrive::port_failures</name>
    <message>
        <source>process %1</source>
        <translation>processus %1</translation>
    </message>
    <message>
        <source>%1, process %2</source>
        <translation>%1, processus %2</translation>
    </message>
    <message>
        <source>Port %1 is not open: click Open first.</source>
        <translation>Le port %1 n’est pas ouvert&#xa0;: cliquez d’abord sur «&#xa0;Ouvrir&#xa0;».</translation>
    </message>
    <message>
        <source>The line settings cannot change while port %1 is open: click Close first.</source>
        <translation>Les paramètres de ligne ne peuvent pas changer tant que le port %1 est ouvert&#xa0;: cliquez d’abord sur «&#xa0;Fermer&#xa0;».</translation>
    </message>
    <message>
        <source>The port number cannot change while port %1 is open: click Close first.</source>
        <translation>Le numéro de port ne peut pas changer tant que le port %1 est ouvert&#xa0;: cliquez d’abord sur «&#xa0;Fermer&#xa0;».</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; cannot be sent as one byte.</source>
        <translation>Le caractère «&#xa0;%1&#xa0;» ne peut pas être envoyé sous la forme d’un seul octet.</translation>
    </message>
    <message>
        <source>The virtual ports folder %1 cannot be read, so none of its ports are counted: make %2 yours to read with &quot;chmod 700 %2&quot;.</source>
        <translation>Le dossier des ports virtuels %1 ne peut pas être lu, aucun de ses ports n’est donc compté&#xa0;: rendez %2 lisible pour vous avec «&#xa0;chmod 700 %2&#xa0;».</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to a regular file. Remove the link, or point it at a terminal device.</source>
        <translation>Le port %1 (%2) n’est pas un port série&#xa0;: son lien pointe vers un fichier ordinaire. Supprimez le lien ou faites-le pointer vers un périphérique terminal.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to a folder. Remove the link, or point it at a terminal device.</source>
        <translation>Le port %1 (%2) n’est pas un port série&#xa0;: son lien pointe vers un dossier. Supprimez le lien ou faites-le pointer vers un périphérique terminal.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to a pipe. Remove the link, or point it at a terminal device.</source>
        <translation>Le port %1 (%2) n’est pas un port série&#xa0;: son lien pointe vers un tube. Supprimez le lien ou faites-le pointer vers un périphérique terminal.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to a socket. Remove the link, or point it at a terminal device.</source>
        <translation>Le port %1 (%2) n’est pas un port série&#xa0;: son lien pointe vers un socket. Supprimez le lien ou faites-le pointer vers un périphérique terminal.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to a block device. Remove the link, or point it at a terminal device.</source>
        <translation>Le port %1 (%2) n’est pas un port série&#xa0;: son lien pointe vers un périphérique bloc. Supprimez le lien ou faites-le pointer vers un périphérique terminal.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to something that is not a device. Remove the link, or point it at a terminal device.</source>
        <translation>Le port %1 (%2) n’est pas un port série&#xa0;: son lien pointe vers quelque chose qui n’est pas un périphérique. Supprimez le lien ou faites-le pointer vers un périphérique terminal.</translation>
    </message>
    <message>
        <source>You may not open port %1 (%2): it belongs to the group &quot;%3&quot;. Join it with &quot;sudo usermod -aG %3 $USER&quot;, then log out and in again.</source>
        <translation>Vous n’avez pas l’autorisation d’ouvrir le port %1 (%2)&#xa0;: il appartient au groupe «&#xa0;%3&#xa0;». Rejoignez ce groupe avec «&#xa0;sudo usermod -aG %3 $USER&#xa0;», puis fermez votre session et rouvrez-la.</translation>
    </message>
    <message>
        <source>You may not open port %1 (%2): it is another user&apos;s terminal, not a serial port. Type the number of your robot&apos;s port instead.</source>
        <translation>Vous n’avez pas l’autorisation d’ouvrir le port %1 (%2)&#xa0;: c’est le terminal d’un autre utilisateur, pas un port série. Saisissez plutôt le numéro du port de votre robot.</translation>
    </message>
    <message>
        <source>You may not open port %1 (%2): ask the computer&apos;s administrator for access to the device.</source>
        <translation>Vous n’avez pas l’autorisation d’ouvrir le port %1 (%2)&#xa0;: demandez l’accès au périphérique à l’administrateur de l’ordinateur.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is still marked for exclusive use by a program that has ended, and no program has it open: restart the program that offers the port, then click Open again.</source>
        <translation>Le port %1 (%2) est encore réservé à l’usage exclusif d’un programme terminé, et aucun programme ne l’a ouvert&#xa0;: redémarrez le programme qui propose le port, puis cliquez de nouveau sur «&#xa0;Ouvrir&#xa0;».</translation>
    </message>
    <message>
        <source>Port %1 (%2) is in use by another program (%3): close it, then click Open again.</source>
        <translation>Le port %1 (%2) est utilisé par un autre programme (%3)&#xa0;: fermez ce programme, puis cliquez de nouveau sur «&#xa0;Ouvrir&#xa0;».</translation>
    </message>
    <message>
        <source>Port %1 (%2) is locked by a program that has ended and left its lock file %3 behind: remove that file (&quot;sudo rm %3&quot;), then click Open again.</source>
        <translation>Le port %1 (%2) est verrouillé par un programme terminé qui a laissé son fichier de verrouillage %3&#xa0;: supprimez ce fichier («&#xa0;sudo rm %3&#xa0;»), puis cliquez de nouveau sur «&#xa0;Ouvrir&#xa0;».</translation>
    </message>
    <message>
        <source>Port %1 (%2) is in use by another program, or a lock file %3 was left behind by one that ended: close the other program or remove that file, then click Open again.</source>
        <translation>Le port %1 (%2) est utilisé par un autre programme, ou un programme terminé a laissé le fichier de verrouillage %3&#xa0;: fermez l’autre programme ou supprimez ce fichier, puis cliquez de nouveau sur «&#xa0;Ouvrir&#xa0;».</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not there any more: connect the device again, then click Open.</source>
        <translation>Le port %1 (%2) n’existe plus&#xa0;: rebranchez le périphérique, puis cliquez sur «&#xa0;Ouvrir&#xa0;».</translation>
    </message>
    <message>
        <source>Port %1 (%2) is in use by another program: close it, then click Open again.</source>
        <translation>Le port %1 (%2) est utilisé par un autre programme&#xa0;: fermez ce programme, puis cliquez de nouveau sur «&#xa0;Ouvrir&#xa0;».</translation>
    </message>
    <message>
        <source>Port %1 (%2) could not be opened: %3.</source>
        <translation>Le port %1 (%2) n’a pas pu être ouvert&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Port %1 (%2) did not take the line settings %3: it works at %4, so the device cannot work at the settings asked for.</source>
        <translation>Le port %1 (%2) n’a pas accepté les paramètres de ligne %3&#xa0;: il fonctionne en %4, le périphérique ne peut donc pas fonctionner avec les paramètres demandés.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to a device that is not a terminal. Remove the link, or point it at a terminal device.</source>
        <translation>Le port %1 (%2) n’est pas un port série&#xa0;: son lien pointe vers un périphérique qui n’est pas un terminal. Supprimez le lien ou faites-le pointer vers un périphérique terminal.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to /dev/tty, the terminal of whichever program opens it. Remove the link, or point it at the device that a robot program offers.</source>
        <translation>Le port %1 (%2) n’est pas un port série&#xa0;: son lien pointe vers /dev/tty, le terminal de n’importe quel programme qui l’ouvre. Supprimez le lien ou faites-le pointer vers le périphérique que propose un programme de robot.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to /dev/ptmx, which makes a new pseudo-terminal that nothing reads. Point the link at the device that a robot program offers, such as /dev/pts/3.</source>
        <translation>Le port %1 (%2) n’est pas un port série&#xa0;: son lien pointe vers /dev/ptmx, qui crée un nouveau pseudo-terminal que rien ne lit. Faites pointer le lien vers le périphérique que propose un programme de robot, par exemple /dev/pts/3.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to a console, a terminal where people log in. Remove the link, or point it at the device that a robot program offers.</source>
        <translation>Le port %1 (%2) n’est pas un port série&#xa0;: son lien pointe vers une console, un terminal où des personnes ouvrent une session. Supprimez le lien ou faites-le pointer vers le périphérique que propose un programme de robot.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link leads into a loop of links. Remove the link, or point it at the device that a robot program offers.</source>
        <translation>Le port %1 (%2) n’est pas un port série&#xa0;: son lien mène à une boucle de liens. Supprimez le lien ou faites-le pointer vers le périphérique que propose un programme de robot.</translation>
    </message>
    <message>
        <source>Port %1 (%2) cannot be used: its link leads through a folder you may not enter. Point the link at a device you may use, or ask the computer&apos;s administrator for access to that folder.</source>
        <translation>Le port %1 (%2) ne peut pas être utilisé&#xa0;: son lien passe par un dossier auquel vous n’avez pas l’autorisation d’accéder. Faites pointer le lien vers un périphérique que vous pouvez utiliser, ou demandez l’accès à ce dossier à l’administrateur de l’ordinateur.</translation>
    </message>
    <message>
        <source>Port %1 (%2) went away while it was open: the cable was unplugged or the program behind it ended. Connect it again, then click Close and Open.</source>
        <translation>Le port %1 (%2) a disparu alors qu’il était ouvert&#xa0;: le câble a été débranché ou le programme qui le fournissait s’est terminé. Rebranchez-le, puis cliquez sur «&#xa0;Fermer&#xa0;» et «&#xa0;Ouvrir&#xa0;».</translation>
    </message>
    <message>
        <source>Port %1 (%2) did not take the command &quot;%3&quot; within %4 ms, so it was not sent, and any earlier commands still waiting on the line were dropped with it, so that none arrives late: the device is not reading. Check the robot, then try again.</source>
        <translation>Le port %1 (%2) n’a pas accepté la commande «&#xa0;%3&#xa0;» en %4&#xa0;ms, elle n’a donc pas été envoyée, et les commandes précédentes qui attendaient encore sur la ligne ont été abandonnées avec elle, pour qu’aucune n’arrive en retard&#xa0;: le périphérique ne lit pas. Vérifiez le robot, puis réessayez.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is already open.</source>
        <translation>Le port %1 (%2) est déjà ouvert.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is in use by a program you cannot see, most likely another user&apos;s: ask that user or the computer&apos;s administrator to close it, then click Open again.</source>
        <translation>Le port %1 (%2) est utilisé par un programme que vous ne pouvez pas voir, probablement celui d’un autre utilisateur&#xa0;: demandez à cet utilisateur ou à l’administrateur de l’ordinateur de le fermer, puis cliquez de nouveau sur «&#xa0;Ouvrir&#xa0;».</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not offered any more: the program that offered it has ended and left its link behind. Remove the link %2, or start that program again.</source>
        <translation>Le port %1 (%2) n’est plus proposé&#xa0;: le programme qui le proposait s’est terminé en laissant son lien. Supprimez le lien %2 ou relancez ce programme.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is still offered, but its link leads to a device that is not there: restart the program that offers it, or choose another port.</source>
        <translation>Le port %1 (%2) est toujours proposé, mais son lien mène à un périphérique qui n’existe pas&#xa0;: relancez le programme qui le propose ou choisissez un autre port.</translation>
    </message>
</context>
<context>
    <name>tessadrive::port_news</name>
    <message>
        <source>The panel opened the port.</source>
        <translation>Le panneau a ouvert le port.</translation>
    </message>
    <message>
        <source>The panel closed the port.</source>
        <translation>Le panneau a fermé le port.</translation>
    </message>
    <message>
        <source>The panel closed the port while the robot was driving %1; a real robot would go on driving.</source>
        <translation>Le panneau a fermé le port pendant que le robot exécutait «&#xa0;%1&#xa0;»&#xa0;; un vrai robot continuerait de rouler.</translation>
    </message>
    <message>
        <source>%1 (process %2) opened the port.</source>
        <translation>%1 (processus %2) a ouvert le port.</translation>
    </message>
    <message>
        <source>A program other than the panel opened the port.</source>
        <translation>Un programme autre que le panneau a ouvert le port.</translation>
    </message>
    <message>
        <source>The port was closed.</source>
        <translation>Le port a été fermé.</translation>
    </message>
    <message>
        <source>The port was closed while the robot was driving %1; a real robot would go on driving.</source>
        <translation>Le port a été fermé pendant que le robot exécutait «&#xa0;%1&#xa0;»&#xa0;; un vrai robot continuerait de rouler.</translation>
    </message>
</context>
<context>
    <name>tessadrive::port_number_text</name>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>The user&apos;s text, quoted inside a sentence.</extracomment>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The port number is missing: type the number of the port, such as 4, then click Open.</source>
        <translation>Le numéro de port manque&#xa0;: saisissez le numéro du port, par exemple 4, puis cliquez sur «&#xa0;Ouvrir&#xa0;».</translation>
    </message>
    <message>
        <source>%1 is not a port number: type a whole number, such as 4.</source>
        <translation>%1 n’est pas un numéro de port&#xa0;: saisissez un nombre entier, par exemple 4.</translation>
    </message>
    <message>
        <source>%1 is out of range: a port number lies between %2 and %3.</source>
        <translation>%1 est hors limites&#xa0;: un numéro de port doit être compris entre %2 et %3.</translation>
    </message>
</context>
<context>
    <name>tessadrive::port_status</name>
    <message>
        <source>This computer has no serial port.</source>
        <translation>Cet ordinateur n’a aucun port série.</translation>
    </message>
    <message>
        <source>Serial ports: %1</source>
        <translation>Ports série&#xa0;: %1</translation>
    </message>
    <message>
        <source>virtual %1</source>
        <translation>virtuel %1</translation>
    </message>
    <message>
        <source>USB serial %1</source>
        <translation>série USB %1</translation>
    </message>
    <message>
        <source>USB modem %1</source>
        <translation>modem USB %1</translation>
    </message>
    <message>
        <source>Bluetooth serial %1</source>
        <translation>série Bluetooth %1</translation>
    </message>
    <message>
        <source>serial line %1</source>
        <translation>ligne série %1</translation>
    </message>
    <message>
        <source>Port %1 open: %2.</source>
        <translation>Port %1 ouvert&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Port closed.</source>
        <translation>Port fermé.</translation>
    </message>
    <message>
        <source>Port %1 went away: connect it, then close and open it.</source>
        <translation>Le port %1 a disparu&#xa0;: rebranchez-le, puis fermez-le et rouvrez-le.</translation>
    </message>
    <message>
        <source>Port %1 is open: %2.</source>
        <translation>Le port %1 est ouvert&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Port to open; none is open.</source>
        <translation>Port à ouvrir&#xa0;; aucun n’est ouvert.</translation>
    </message>
</context>
<context>
    <name>tessadrive::port_table</name>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Périphérique</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>USB id</source>
        <translation>ID USB</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Stable name</source>
        <translation>Nom stable</translation>
    </message>
</context>
<context>
    <name>tessadrive::runtime_folder</name>
    <message>
        <source>The runtime folder %1 is not used for virtual ports: it is not a folder. Set XDG_RUNTIME_DIR to a folder of your own with mode 700.</source>
        <translation>Le dossier d’exécution %1 n’est pas utilisé pour les ports virtuels&#xa0;: ce n’est pas un dossier. Définissez XDG_RUNTIME_DIR sur un dossier qui vous appartient, avec les droits 700.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not used for virtual ports: it is a symbolic link, which anyone who made it can point elsewhere. Set XDG_RUNTIME_DIR to a folder of your own with mode 700.</source>
        <translation>Le dossier d’exécution %1 n’est pas utilisé pour les ports virtuels&#xa0;: c’est un lien symbolique, que celui qui l’a créé peut faire pointer ailleurs. Définissez XDG_RUNTIME_DIR sur un dossier qui vous appartient, avec les droits 700.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not used for virtual ports: it belongs to another user. Set XDG_RUNTIME_DIR to a folder of your own with mode 700.</source>
        <translation>Le dossier d’exécution %1 n’est pas utilisé pour les ports virtuels&#xa0;: il appartient à un autre utilisateur. Définissez XDG_RUNTIME_DIR sur un dossier qui vous appartient, avec les droits 700.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not used for virtual ports: other users may use it. Make it private with &quot;chmod 700 %1&quot;.</source>
        <translation>Le dossier d’exécution %1 n’est pas utilisé pour les ports virtuels&#xa0;: d’autres utilisateurs peuvent s’en servir. Rendez-le privé avec «&#xa0;chmod 700 %1&#xa0;».</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not used for virtual ports: it is the root of the file system. Set XDG_RUNTIME_DIR to a folder of your own with mode 700.</source>
        <translation>Le dossier d’exécution %1 n’est pas utilisé pour les ports virtuels&#xa0;: c’est la racine du système de fichiers. Définissez XDG_RUNTIME_DIR sur un dossier qui vous appartient, avec les droits 700.</translation>
    </message>
    <message>
        <source>There is no runtime folder for virtual ports. Set XDG_RUNTIME_DIR to a folder of your own with mode 700.</source>
        <translation>Il n’y a pas de dossier d’exécution pour les ports virtuels. Définissez XDG_RUNTIME_DIR sur un dossier qui vous appartient, avec les droits 700.</translation>
    </message>
</context>
<context>
    <name>tessadrive::virtual_ports</name>
    <message>
        <source>The virtual ports folder %1 is not used: it is not a folder.</source>
        <translation>Le dossier des ports virtuels %1 n’est pas utilisé&#xa0;: ce n’est pas un dossier.</translation>
    </message>
    <message>
        <source>The virtual ports folder %1 is not used: it belongs to another user.</source>
        <translation>Le dossier des ports virtuels %1 n’est pas utilisé&#xa0;: il appartient à un autre utilisateur.</translation>
    </message>
    <message>
        <source>The virtual ports folder %1 is not used: other users may write to it; make it private with &quot;chmod 700 %1&quot;.</source>
        <translation>Le dossier des ports virtuels %1 n’est pas utilisé&#xa0;: d’autres utilisateurs peuvent y écrire&#xa0;; rendez-le privé avec «&#xa0;chmod 700 %1&#xa0;».</translation>
    </message>
    <message>
        <source>virtual port %1</source>
        <translation>port virtuel %1</translation>
    </message>
</context>
<context>
    <name>tessadrive::virtual_robot</name>
    <message>
        <source>The panel does not count the virtual robot&apos;s link %1 among its ports, so the virtual robot has ended.</source>
        <translation>Le panneau ne compte pas le lien %1 du robot virtuel parmi ses ports&#xa0;; le robot virtuel s’est donc arrêté.</translation>
    </message>
    <message>
        <source>Virtual robot ready on port %1 (%2)</source>
        <translation>Robot virtuel prêt sur le port %1 (%2)</translation>
    </message>
    <message>
        <source>Tessadrive virtual robot</source>
        <translation>Robot virtuel Tessadrive</translation>
    </message>
    <message>
        <source>Usage: %1 [--headless | --help | --version]

Tessadrive&apos;s virtual robot: try the panel without hardware, and see what it sends.

It makes a pseudo-terminal and links it into the virtual ports folder ($XDG_RUNTIME_DIR/tessadrive/ports) as virtual-robot, or virtual-robot-2, -3, ... when that name is taken; a link left by an earlier run that died is taken over. It counts its port number as the panel does and says it first, on standard output and in its window:
  Virtual robot ready on port N (DEVICE)
Type N into the panel&apos;s Port No. box and click Open.

It reads what the panel sends as a small two-wheeled robot&apos;s firmware does: F drives forward, B backward, L and R turn on the spot, S stops, and a command holds until the next one. Any other byte is shown in hex and ignored.

Its window shows the robot from above on a floor with a grid and its trail, with a sign when it pushes against a wall, and Put back to set it at the start again; the port number, kept true as serial ports and links come and go; whether the panel has the port open; the last commands with their times, how many bytes arrived, and the line settings the panel set as soon as it sets them, with a warning when they are not 9600 8N1, at which a real robot would read garbage.

Closing the port sends nothing, so the robot keeps its last command; when the panel closes the port (or ends) while the robot is moving, it says so.

It keeps running while the panel closes and reopens the port. Closing its window, Ctrl+C, SIGTERM or SIGHUP end it and remove its link.

Options:
  --headless     No window: print each byte as one line with its time (&quot;12:00:01.234 F Forward&quot;, &quot;12:00:01.300 0x41 ignored&quot;), each opening and closing of the port, and each change of the line settings, with the warning when they are not 9600 8N1. For scripts and tests; needs no display.
  -h, --help     Show this text.
  -v, --version  Show the version.

Qt&apos;s own options, such as -platform, -style and -reverse, work with the window; --headless refuses them.
More in &quot;man tessadrive-virtual-robot&quot;.
</source>
        <translation>Utilisation&#xa0;: %1 [--headless | --help | --version]

Le robot virtuel de Tessadrive&#xa0;: essayez le panneau sans matériel et voyez ce qu’il envoie.

Il crée un pseudo-terminal et le lie dans le dossier des ports virtuels ($XDG_RUNTIME_DIR/tessadrive/ports) sous le nom virtual-robot, ou virtual-robot-2, -3, ... si ce nom est pris&#xa0;; un lien laissé par une exécution précédente qui s’est interrompue est repris. Il compte son numéro de port comme le panneau et l’annonce en premier, sur la sortie standard et dans sa fenêtre&#xa0;:
  Robot virtuel prêt sur le port N (PÉRIPHÉRIQUE)
Saisissez N dans le champ «&#xa0;N° port&#xa0;» du panneau et cliquez sur «&#xa0;Ouvrir&#xa0;».

Il lit ce que le panneau envoie comme le fait le micrologiciel d’un petit robot à deux roues&#xa0;: F avance, B recule, L et R tournent sur place, S arrête, et une commande dure jusqu’à la suivante. Tout autre octet est affiché en hexadécimal et ignoré.

Sa fenêtre montre le robot vu de dessus sur un sol quadrillé avec sa trace, avec un message quand il pousse contre un mur, et «&#xa0;Replacer&#xa0;» pour le remettre au départ&#xa0;; le numéro de port, tenu à jour quand des ports série et des liens apparaissent et disparaissent&#xa0;; si le panneau a ouvert le port&#xa0;; les dernières commandes avec leur heure, le nombre d’octets reçus et les paramètres de ligne dès que le panneau les règle, avec un avertissement s’ils ne sont pas 9600 8N1&#xa0;: un vrai robot ne lirait alors que des données incohérentes.

Fermer le port n’envoie rien, le robot garde donc sa dernière commande&#xa0;; quand le panneau ferme le port (ou se termine) pendant que le robot roule, il le signale.

Il continue de fonctionner pendant que le panneau ferme et rouvre le port. Fermer sa fenêtre, Ctrl+C, SIGTERM ou SIGHUP l’arrêtent et suppriment son lien.

Options&#xa0;:
  --headless     Sans fenêtre&#xa0;: affiche chaque octet sur une ligne avec son heure («&#xa0;12:00:01.234 F Avancer&#xa0;», «&#xa0;12:00:01.300 0x41 ignoré&#xa0;»), chaque ouverture et fermeture du port, et chaque changement des paramètres de ligne, avec l’avertissement s’ils ne sont pas 9600 8N1. Pour les scripts et les tests&#xa0;; sans affichage.
  -h, --help     Afficher ce texte.
  -v, --version  Afficher la version.

Les options propres à Qt, comme -platform, -style et -reverse, fonctionnent avec la fenêtre&#xa0;; --headless les refuse.
Plus d’informations dans «&#xa0;man tessadrive-virtual-robot&#xa0;».
</translation>
    </message>
</context>
</TS>
