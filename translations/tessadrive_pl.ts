<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>tessadrive::DeviceUsers</name>
    <message>
        <source>The virtual robot cannot watch its device %1 for the panel&apos;s opening and closing: %2.</source>
        <translation>Wirtualny robot nie może obserwować swojego urządzenia %1, aby wiedzieć, kiedy panel je otwiera i zamyka: %2.</translation>
    </message>
</context>
<context>
    <name>tessadrive::Form1</name>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Naprzód</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>W lewo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>W prawo</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Port No.</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Opens the serial port whose number is in the box.</source>
        <translation>Otwiera port szeregowy o numerze wpisanym w polu.</translation>
    </message>
    <message>
        <source>Key: %1.</source>
        <translation>Klawisz: %1.</translation>
    </message>
    <message>
        <source>Keys: %1.</source>
        <translation>Klawisze: %1.</translation>
    </message>
    <message>
        <source>Sends %1: the robot drives forward.</source>
        <translation>Wysyła %1: robot jedzie naprzód.</translation>
    </message>
    <message>
        <source>Sends %1: the robot drives backward.</source>
        <translation>Wysyła %1: robot jedzie wstecz.</translation>
    </message>
    <message>
        <source>Sends %1: the robot turns left.</source>
        <translation>Wysyła %1: robot skręca w lewo.</translation>
    </message>
    <message>
        <source>Sends %1: the robot turns right.</source>
        <translation>Wysyła %1: robot skręca w prawo.</translation>
    </message>
    <message>
        <source>Sends %1: the robot stops.</source>
        <translation>Wysyła %1: robot się zatrzymuje.</translation>
    </message>
    <message>
        <source>Drives a robot over a serial line.</source>
        <translation>Steruje robotem przez łącze szeregowe.</translation>
    </message>
    <message>
        <source>The port is closed: open it first with %1.</source>
        <translation>Port jest zamknięty: najpierw otwórz go klawiszami %1.</translation>
    </message>
    <message>
        <source>Closes the port without stopping the robot: send Stop first.</source>
        <translation>Zamyka port bez zatrzymania robota: najpierw wyślij Stop.</translation>
    </message>
</context>
<context>
    <name>tessadrive::PortLink</name>
    <message>
        <source>The virtual robot could not make the virtual ports folder %1: %2.</source>
        <translation>Wirtualny robot nie mógł utworzyć folderu portów wirtualnych %1: %2.</translation>
    </message>
    <message>
        <source>The virtual robot could not link its device %1 as %2: %3.</source>
        <translation>Wirtualny robot nie mógł dowiązać swojego urządzenia %1 jako %2: %3.</translation>
    </message>
    <message>
        <source>The virtual ports folder %1 has no free name for the virtual robot: remove the links there that are no longer used.</source>
        <translation>W folderze portów wirtualnych %1 nie ma wolnej nazwy dla wirtualnego robota: usuń dowiązania, które nie są już używane.</translation>
    </message>
    <message>
        <source>%1 The panel would not find the virtual robot there.</source>
        <extracomment>%1 is a whole sentence: why the virtual ports folder is not used.</extracomment>
        <translation>%1 Panel nie znalazłby tam wirtualnego robota.</translation>
    </message>
</context>
<context>
    <name>tessadrive::PortListToolTip</name>
    <message>
        <source>Port %1 is open: %2</source>
        <translation>Port %1 jest otwarty: %2</translation>
    </message>
    <message>
        <source>Port %1 is open: %2, %3</source>
        <translation>Port %1 jest otwarty: %2, %3</translation>
    </message>
</context>
<context>
    <name>tessadrive::PortNumbering</name>
    <message>
        <source>There is no port %1: this computer has no serial port.</source>
        <translation>Nie ma portu %1: ten komputer nie ma portu szeregowego.</translation>
    </message>
    <message>
        <source>There is no port %1. The serial ports on this computer are: %2.</source>
        <translation>Nie ma portu %1. Porty szeregowe tego komputera to: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1, and %Ln more</source>
        <extracomment>The first ports of a long list (%1), then how many more there are.</extracomment>
        <translation>
            <numerusform>%1 i %Ln inny</numerusform>
            <numerusform>%1 i %Ln inne</numerusform>
            <numerusform>%1 i %Ln innych</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tessadrive::PtyEndpoint</name>
    <message>
        <source>The virtual robot could not make a pseudo-terminal: %1.</source>
        <translation>Wirtualny robot nie mógł utworzyć pseudoterminala: %1.</translation>
    </message>
    <message>
        <source>The virtual robot could not watch the line settings of its pseudo-terminal: %1.</source>
        <translation>Wirtualny robot nie mógł obserwować ustawień linii swojego pseudoterminala: %1.</translation>
    </message>
    <message>
        <source>it was closed</source>
        <translation>został zamknięty</translation>
    </message>
    <message>
        <source>The virtual robot&apos;s pseudo-terminal %1 stopped working: %2.</source>
        <translation>Pseudoterminal %1 wirtualnego robota przestał działać: %2.</translation>
    </message>
</context>
<context>
    <name>tessadrive::RobotView</name>
    <message>
        <source>east</source>
        <translation>wschód</translation>
    </message>
    <message>
        <source>north-east</source>
        <translation>północny wschód</translation>
    </message>
    <message>
        <source>north</source>
        <translation>północ</translation>
    </message>
    <message>
        <source>north-west</source>
        <translation>północny zachód</translation>
    </message>
    <message>
        <source>west</source>
        <translation>zachód</translation>
    </message>
    <message>
        <source>south-west</source>
        <translation>południowy zachód</translation>
    </message>
    <message>
        <source>south</source>
        <translation>południe</translation>
    </message>
    <message>
        <source>south-east</source>
        <translation>południowy wschód</translation>
    </message>
    <message>
        <source>%1 m from the left wall, %2 m from the bottom, heading %3, holding %4</source>
        <translation>%1&#xa0;m od lewej ściany, %2&#xa0;m od dołu, kierunek: %3, bieżące polecenie: %4</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Podłoga</translation>
    </message>
    <message>
        <source>squares of %1 m</source>
        <translation>kratki po %1&#xa0;m</translation>
    </message>
    <message>
        <source>The robot is pushing against the left wall: turn it or drive it back.</source>
        <translation>Robot napiera na lewą ścianę: obróć go albo wycofaj.</translation>
    </message>
    <message>
        <source>The robot is pushing against the right wall: turn it or drive it back.</source>
        <translation>Robot napiera na prawą ścianę: obróć go albo wycofaj.</translation>
    </message>
    <message>
        <source>The robot is pushing against the bottom wall: turn it or drive it back.</source>
        <translation>Robot napiera na dolną ścianę: obróć go albo wycofaj.</translation>
    </message>
    <message>
        <source>The robot is pushing against the top wall: turn it or drive it back.</source>
        <translation>Robot napiera na górną ścianę: obróć go albo wycofaj.</translation>
    </message>
</context>
<context>
    <name>tessadrive::RobotWindow</name>
    <message>
        <source>Holding: %1</source>
        <translation>Bieżące polecenie: %1</translation>
    </message>
    <message>
        <source>Bytes received: %1</source>
        <translation>Odebrane bajty: %1</translation>
    </message>
    <message>
        <source>Last commands:</source>
        <translation>Ostatnie polecenia:</translation>
    </message>
    <message>
        <source>Tessadrive virtual robot</source>
        <translation>Wirtualny robot Tessadrive</translation>
    </message>
    <message>
        <source>No port number</source>
        <translation>Brak numeru portu</translation>
    </message>
    <message>
        <source>The panel does not count %1 among its ports now. Check that the panel and the virtual robot run with the same XDG_RUNTIME_DIR.</source>
        <translation>Panel nie liczy teraz %1 wśród swoich portów. Sprawdź, czy panel i wirtualny robot działają z tym samym XDG_RUNTIME_DIR.</translation>
    </message>
    <message>
        <source>Tessadrive virtual robot – port %1</source>
        <translation>Wirtualny robot Tessadrive – port %1</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>Port %1</translation>
    </message>
    <message>
        <source>Type %1 into the Port No. box of the panel and click Open. The port is %2, linked as %3.</source>
        <translation>Wpisz %1 w polu „Port” panelu i kliknij „Otwórz”. Port to %2, dowiązany jako %3.</translation>
    </message>
    <message>
        <source>Line: %1</source>
        <translation>Linia: %1</translation>
    </message>
    <message>
        <source>Line: not set yet; it shows when the panel opens the port.</source>
        <translation>Linia: jeszcze nieustawiona; pojawi się, gdy panel otworzy port.</translation>
    </message>
    <message>
        <source>Set the robot at the middle of the floor again and clear its trail</source>
        <translation>Ustaw robota z powrotem na środku podłogi i wyczyść jego ślad</translation>
    </message>
    <message>
        <source>Last commands</source>
        <translation>Ostatnie polecenia</translation>
    </message>
    <message>
        <source>The panel has the port open. The port is %1, linked as %2.</source>
        <translation>Panel ma otwarty port. Port to %1, dowiązany jako %2.</translation>
    </message>
    <message>
        <source>&amp;Put back</source>
        <translation>&amp;Przywróć</translation>
    </message>
    <message>
        <source>A program other than the panel has the port open. The port is %1, linked as %2.</source>
        <translation>Port jest otwarty przez program inny niż panel. Port to %1, dowiązany jako %2.</translation>
    </message>
</context>
<context>
    <name>tessadrive::command_line</name>
    <message>
        <source>%1: &quot;%2&quot; is not an option of this program; &quot;%1 --help&quot; lists them.
</source>
        <translation>%1: „%2” nie jest opcją tego programu; „%1 --help” je wymienia.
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
        <translation>Użycie: %1 [--list-ports | --help | --version]

Steruje robotem przez łącze szeregowe z małego okna. Wpisz numer portu szeregowego w polu „Port”, kliknij „Otwórz” i steruj przyciskami „Naprzód”, „Wstecz”, „W lewo”, „W prawo” i „Stop”: każde kliknięcie wysyła jedną literę z prędkością 9600 bit/s, 8N1. „Zamknij” i wyjście z programu niczego nie wysyłają, więc robot zachowuje ostatnie polecenie: kliknij „Stop” przed „Zamknij”.

Opcje:
  --list-ports   Wypisz porty szeregowe tak, jak panel je teraz numeruje.
  -h, --help     Pokaż ten tekst.
  -v, --version  Pokaż wersję.

Działają też własne opcje Qt, takie jak -platform, -style i -reverse.
Więcej w „man tessadrive”.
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
Klawisze w oknie:
  Alt+O   Otwórz (także Enter w polu Port)
  Alt+C   Zamknij
  Alt+P   Przejdź do pola Port z zaznaczonym numerem
Gdy port jest otwarty, Góra, Dół, Lewo, Prawo i Esc wysyłają Naprzód, Wstecz, W lewo, W prawo i Stop. Cyfry i klawiatura numeryczna nigdy nie sterują jazdą: klawiatura numeryczna należy do czytników ekranu.
</translation>
    </message>
</context>
<context>
    <name>tessadrive::drive_command</name>
    <message>
        <source>Forward</source>
        <translation>Naprzód</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>W lewo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>W prawo</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>tessadrive::error_report</name>
    <message>
        <source>Tessadrive ran out of memory; close other programs and try again.</source>
        <translation>Programowi Tessadrive zabrakło pamięci; zamknij inne programy i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Something went wrong: %1.</source>
        <translation>Coś poszło nie tak: %1.</translation>
    </message>
</context>
<context>
    <name>tessadrive::line_report</name>
    <message>
        <source>even parity</source>
        <translation>parzystość parzysta</translation>
    </message>
    <message>
        <source>odd parity</source>
        <translation>parzystość nieparzysta</translation>
    </message>
    <message>
        <source>mark parity</source>
        <translation>parzystość mark</translation>
    </message>
    <message>
        <source>space parity</source>
        <translation>parzystość space</translation>
    </message>
    <message>
        <source>no parity</source>
        <translation>bez parzystości</translation>
    </message>
    <message>
        <source>1.5 stop bits</source>
        <translation>1,5&#xa0;bitu stopu</translation>
    </message>
    <message>
        <source>2 stop bits</source>
        <translation>2&#xa0;bity stopu</translation>
    </message>
    <message>
        <source>1 stop bit</source>
        <translation>1&#xa0;bit stopu</translation>
    </message>
    <message>
        <source>%1 bit/s, %2 data bits, %3, %4</source>
        <translation>%1&#xa0;bit/⁠s, bity danych: %2, %3, %4</translation>
    </message>
    <message>
        <source>Warning: the line is set to %1; a real robot reads 9600 8N1 and would see garbage.</source>
        <translation>Uwaga: linia jest ustawiona na %1; prawdziwy robot pracuje z ustawieniami 9600 8N1 i odbierałby same śmieci.</translation>
    </message>
    <message>
        <source>Line set to %1</source>
        <translation>Linia ustawiona na %1</translation>
    </message>
</context>
<context>
    <name>tessadrive::line_settings</name>
    <message>
        <source>The line settings &quot;%1&quot; are not valid: %2. They are written as speed, parity, data bits and stop bits, for example &quot;9600,N,8,1&quot;.</source>
        <translation>Ustawienia linii „%1” są nieprawidłowe: %2. Zapisuje się je jako prędkość, parzystość, bity danych i bity stopu, na przykład „9600,N,8,1”.</translation>
    </message>
    <message>
        <source>the speed &quot;%1&quot; is not a whole number of bits per second between 1 and %2</source>
        <translation>prędkość „%1” nie jest całkowitą liczbą bitów na sekundę od 1 do %2</translation>
    </message>
    <message>
        <source>the parity &quot;%1&quot; is not one of N, E, O, M or S</source>
        <translation>parzystość „%1” nie jest żadną z wartości N, E, O, M, S</translation>
    </message>
    <message>
        <source>the data bits &quot;%1&quot; are not 5, 6, 7 or 8</source>
        <translation>liczba bitów danych „%1” nie wynosi 5, 6, 7 ani 8</translation>
    </message>
    <message>
        <source>the stop bits &quot;%1&quot; are not 1, 1.5 or 2</source>
        <translation>liczba bitów stopu „%1” nie wynosi 1, 1.5 ani 2</translation>
    </message>
    <message>
        <source>they need four fields separated by commas</source>
        <translation>potrzebne są cztery pola oddzielone przecinkami</translation>
    </message>
</context>
<context>
    <name>tessadrive::log_line</name>
    <message>
        <source>0x%1 ignored</source>
        <translation>0x%1 zignorowany</translation>
    </message>
</context>
<context>
    <name>tessadrive::port_failures</name>
    <message>
        <source>process %1</source>
        <translation>proces %1</translation>
    </message>
    <message>
        <source>%1, process %2</source>
        <translation>%1, proces %2</translation>
    </message>
    <message>
        <source>Port %1 is not open: click Open first.</source>
        <translation>Port %1 nie jest otwarty: najpierw kliknij „Otwórz”.</translation>
    </message>
    <message>
        <source>The line settings cannot change while port %1 is open: click Close first.</source>
        <translation>Ustawienia linii nie mogą się zmienić, gdy port %1 jest otwarty: najpierw kliknij „Zamknij”.</translation>
    </message>
    <message>
        <source>The port number cannot change while port %1 is open: click Close first.</source>
        <translation>Numer portu nie może się zmienić, gdy port %1 jest otwarty: najpierw kliknij „Zamknij”.</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; cannot be sent as one byte.</source>
        <translation>Znaku „%1” nie można wysłać jako jednego bajtu.</translation>
    </message>
    <message>
        <source>The virtual ports folder %1 cannot be read, so none of its ports are counted: make %2 yours to read with &quot;chmod 700 %2&quot;.</source>
        <translation>Folderu portów wirtualnych %1 nie można odczytać, więc żaden z jego portów nie jest liczony: nadaj sobie prawo odczytu %2 poleceniem „chmod 700 %2”.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to a regular file. Remove the link, or point it at a terminal device.</source>
        <translation>Port %1 (%2) nie jest portem szeregowym: jego dowiązanie wskazuje na zwykły plik. Usuń dowiązanie albo skieruj je na urządzenie terminalowe.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to a folder. Remove the link, or point it at a terminal device.</source>
        <translation>Port %1 (%2) nie jest portem szeregowym: jego dowiązanie wskazuje na folder. Usuń dowiązanie albo skieruj je na urządzenie terminalowe.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to a pipe. Remove the link, or point it at a terminal device.</source>
        <translation>Port %1 (%2) nie jest portem szeregowym: jego dowiązanie wskazuje na potok. Usuń dowiązanie albo skieruj je na urządzenie terminalowe.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to a socket. Remove the link, or point it at a terminal device.</source>
        <translation>Port %1 (%2) nie jest portem szeregowym: jego dowiązanie wskazuje na gniazdo. Usuń dowiązanie albo skieruj je na urządzenie terminalowe.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to a block device. Remove the link, or point it at a terminal device.</source>
        <translation>Port %1 (%2) nie jest portem szeregowym: jego dowiązanie wskazuje na urządzenie blokowe. Usuń dowiązanie albo skieruj je na urządzenie terminalowe.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to something that is not a device. Remove the link, or point it at a terminal device.</source>
        <translation>Port %1 (%2) nie jest portem szeregowym: jego dowiązanie wskazuje na coś, co nie jest urządzeniem. Usuń dowiązanie albo skieruj je na urządzenie terminalowe.</translation>
    </message>
    <message>
        <source>You may not open port %1 (%2): it belongs to the group &quot;%3&quot;. Join it with &quot;sudo usermod -aG %3 $USER&quot;, then log out and in again.</source>
        <translation>Nie masz uprawnień do otwarcia portu %1 (%2): port należy do grupy „%3”. Dołącz do niej poleceniem „sudo usermod -aG %3 $USER”, a potem wyloguj się i zaloguj ponownie.</translation>
    </message>
    <message>
        <source>You may not open port %1 (%2): it is another user&apos;s terminal, not a serial port. Type the number of your robot&apos;s port instead.</source>
        <translation>Nie masz uprawnień do otwarcia portu %1 (%2): to terminal innego użytkownika, a nie port szeregowy. Wpisz zamiast tego numer portu swojego robota.</translation>
    </message>
    <message>
        <source>You may not open port %1 (%2): ask the computer&apos;s administrator for access to the device.</source>
        <translation>Nie masz uprawnień do otwarcia portu %1 (%2): poproś administratora komputera o dostęp do urządzenia.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is still marked for exclusive use by a program that has ended, and no program has it open: restart the program that offers the port, then click Open again.</source>
        <translation>Port %1 (%2) jest nadal oznaczony do wyłącznego użytku przez program, który się zakończył, a żaden program nie ma go otwartego: uruchom ponownie program udostępniający port, a potem ponownie kliknij „Otwórz”.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is in use by another program (%3): close it, then click Open again.</source>
        <translation>Port %1 (%2) jest używany przez inny program (%3): zamknij ten program, a potem ponownie kliknij „Otwórz”.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is locked by a program that has ended and left its lock file %3 behind: remove that file (&quot;sudo rm %3&quot;), then click Open again.</source>
        <translation>Port %1 (%2) jest zablokowany przez program, który się zakończył i pozostawił plik blokady %3: usuń ten plik („sudo rm %3”), a potem ponownie kliknij „Otwórz”.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is in use by another program, or a lock file %3 was left behind by one that ended: close the other program or remove that file, then click Open again.</source>
        <translation>Port %1 (%2) jest używany przez inny program albo zakończony program pozostawił plik blokady %3: zamknij tamten program lub usuń ten plik, a potem ponownie kliknij „Otwórz”.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not there any more: connect the device again, then click Open.</source>
        <translation>Portu %1 (%2) już nie ma: podłącz urządzenie ponownie, a potem kliknij „Otwórz”.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is in use by another program: close it, then click Open again.</source>
        <translation>Port %1 (%2) jest używany przez inny program: zamknij ten program, a potem ponownie kliknij „Otwórz”.</translation>
    </message>
    <message>
        <source>Port %1 (%2) could not be opened: %3.</source>
        <translation>Nie udało się otworzyć portu %1 (%2): %3.</translation>
    </message>
    <message>
        <source>Port %1 (%2) did not take the line settings %3: it works at %4, so the device cannot work at the settings asked for.</source>
        <translation>Port %1 (%2) nie przyjął ustawień linii %3: działa z ustawieniami %4, więc urządzenie nie może pracować z żądanymi ustawieniami.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to a device that is not a terminal. Remove the link, or point it at a terminal device.</source>
        <translation>Port %1 (%2) nie jest portem szeregowym: jego dowiązanie wskazuje na urządzenie, które nie jest terminalem. Usuń dowiązanie albo skieruj je na urządzenie terminalowe.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to /dev/tty, the terminal of whichever program opens it. Remove the link, or point it at the device that a robot program offers.</source>
        <translation>Port %1 (%2) nie jest portem szeregowym: jego dowiązanie wskazuje na /dev/tty, terminal dowolnego programu, który go otworzy. Usuń dowiązanie albo skieruj je na urządzenie udostępniane przez program robota.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to /dev/ptmx, which makes a new pseudo-terminal that nothing reads. Point the link at the device that a robot program offers, such as /dev/pts/3.</source>
        <translation>Port %1 (%2) nie jest portem szeregowym: jego dowiązanie wskazuje na /dev/ptmx, który tworzy nowy pseudoterminal, z którego nic nie czyta. Skieruj dowiązanie na urządzenie udostępniane przez program robota, na przykład /dev/pts/3.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to a console, a terminal where people log in. Remove the link, or point it at the device that a robot program offers.</source>
        <translation>Port %1 (%2) nie jest portem szeregowym: jego dowiązanie wskazuje na konsolę, terminal, na którym ludzie się logują. Usuń dowiązanie albo skieruj je na urządzenie udostępniane przez program robota.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link leads into a loop of links. Remove the link, or point it at the device that a robot program offers.</source>
        <translation>Port %1 (%2) nie jest portem szeregowym: jego dowiązanie prowadzi do pętli dowiązań. Usuń dowiązanie albo skieruj je na urządzenie udostępniane przez program robota.</translation>
    </message>
    <message>
        <source>Port %1 (%2) cannot be used: its link leads through a folder you may not enter. Point the link at a device you may use, or ask the computer&apos;s administrator for access to that folder.</source>
        <translation>Nie można użyć portu %1 (%2): jego dowiązanie prowadzi przez folder, do którego nie masz uprawnień. Skieruj dowiązanie na urządzenie, którego możesz używać, albo poproś administratora komputera o dostęp do tego folderu.</translation>
    </message>
    <message>
        <source>Port %1 (%2) went away while it was open: the cable was unplugged or the program behind it ended. Connect it again, then click Close and Open.</source>
        <translation>Port %1 (%2) zniknął, gdy był otwarty: odłączono kabel albo zakończył się program, który go udostępniał. Podłącz go ponownie, a potem kliknij „Zamknij” i „Otwórz”.</translation>
    </message>
    <message>
        <source>Port %1 (%2) did not take the command &quot;%3&quot; within %4 ms, so it was not sent, and any earlier commands still waiting on the line were dropped with it, so that none arrives late: the device is not reading. Check the robot, then try again.</source>
        <translation>Port %1 (%2) nie przyjął polecenia „%3” w ciągu %4&#xa0;ms, więc nie zostało ono wysłane, a wcześniejsze polecenia, które jeszcze czekały na linii, zostały odrzucone razem z nim, aby żadne nie dotarło z opóźnieniem: urządzenie nie odczytuje danych. Sprawdź robota, a potem spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is already open.</source>
        <translation>Port %1 (%2) jest już otwarty.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is in use by a program you cannot see, most likely another user&apos;s: ask that user or the computer&apos;s administrator to close it, then click Open again.</source>
        <translation>Port %1 (%2) jest używany przez program, którego nie widzisz, najpewniej należący do innego użytkownika: poproś tego użytkownika lub administratora komputera o jego zamknięcie, a potem ponownie kliknij „Otwórz”.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not offered any more: the program that offered it has ended and left its link behind. Remove the link %2, or start that program again.</source>
        <translation>Port %1 (%2) nie jest już udostępniany: program, który go udostępniał, zakończył działanie i zostawił swoje dowiązanie. Usuń dowiązanie %2 albo uruchom ten program ponownie.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is still offered, but its link leads to a device that is not there: restart the program that offers it, or choose another port.</source>
        <translation>Port %1 (%2) jest nadal udostępniany, ale jego dowiązanie prowadzi do urządzenia, którego nie ma: uruchom ponownie program, który go udostępnia, albo wybierz inny port.</translation>
    </message>
</context>
<context>
    <name>tessadrive::port_news</name>
    <message>
        <source>The panel opened the port.</source>
        <translation>Panel otworzył port.</translation>
    </message>
    <message>
        <source>The panel closed the port.</source>
        <translation>Panel zamknął port.</translation>
    </message>
    <message>
        <source>The panel closed the port while the robot was driving %1; a real robot would go on driving.</source>
        <translation>Panel zamknął port, gdy robot wykonywał „%1”; prawdziwy robot jechałby dalej.</translation>
    </message>
    <message>
        <source>%1 (process %2) opened the port.</source>
        <translation>%1 (proces %2) otworzył port.</translation>
    </message>
    <message>
        <source>A program other than the panel opened the port.</source>
        <translation>Port otworzył program inny niż panel.</translation>
    </message>
    <message>
        <source>The port was closed.</source>
        <translation>Port został zamknięty.</translation>
    </message>
    <message>
        <source>The port was closed while the robot was driving %1; a real robot would go on driving.</source>
        <translation>Port został zamknięty, gdy robot wykonywał „%1”; prawdziwy robot jechałby dalej.</translation>
    </message>
</context>
<context>
    <name>tessadrive::port_number_text</name>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>The user&apos;s text, quoted inside a sentence.</extracomment>
        <translation>„%1”</translation>
    </message>
    <message>
        <source>The port number is missing: type the number of the port, such as 4, then click Open.</source>
        <translation>Brak numeru portu: wpisz numer portu, na przykład 4, a potem kliknij „Otwórz”.</translation>
    </message>
    <message>
        <source>%1 is not a port number: type a whole number, such as 4.</source>
        <translation>%1 nie jest numerem portu: wpisz liczbę całkowitą, na przykład 4.</translation>
    </message>
    <message>
        <source>%1 is out of range: a port number lies between %2 and %3.</source>
        <translation>%1 jest poza zakresem: numer portu musi mieścić się w przedziale od %2 do %3.</translation>
    </message>
</context>
<context>
    <name>tessadrive::port_status</name>
    <message>
        <source>This computer has no serial port.</source>
        <translation>Ten komputer nie ma portu szeregowego.</translation>
    </message>
    <message>
        <source>Serial ports: %1</source>
        <translation>Porty szeregowe: %1</translation>
    </message>
    <message>
        <source>virtual %1</source>
        <translation>wirtualny %1</translation>
    </message>
    <message>
        <source>USB serial %1</source>
        <translation>szeregowy USB %1</translation>
    </message>
    <message>
        <source>USB modem %1</source>
        <translation>modem USB %1</translation>
    </message>
    <message>
        <source>Bluetooth serial %1</source>
        <translation>szeregowy Bluetooth %1</translation>
    </message>
    <message>
        <source>serial line %1</source>
        <translation>łącze szeregowe %1</translation>
    </message>
    <message>
        <source>Port %1 open: %2.</source>
        <translation>Port %1 otwarty: %2.</translation>
    </message>
    <message>
        <source>Port closed.</source>
        <translation>Port zamknięty.</translation>
    </message>
    <message>
        <source>Port %1 went away: connect it, then close and open it.</source>
        <translation>Port %1 zniknął: podłącz go ponownie, a potem zamknij i otwórz.</translation>
    </message>
    <message>
        <source>Port %1 is open: %2.</source>
        <translation>Port %1 jest otwarty: %2.</translation>
    </message>
    <message>
        <source>Port to open; none is open.</source>
        <translation>Port do otwarcia; żaden nie jest otwarty.</translation>
    </message>
</context>
<context>
    <name>tessadrive::port_table</name>
    <message>
        <source>No.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Urządzenie</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>USB id</source>
        <translation>ID USB</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Stable name</source>
        <translation>Stała nazwa</translation>
    </message>
</context>
<context>
    <name>tessadrive::runtime_folder</name>
    <message>
        <source>The runtime folder %1 is not used for virtual ports: it is not a folder. Set XDG_RUNTIME_DIR to a folder of your own with mode 700.</source>
        <translation>Folder uruchomieniowy %1 nie jest używany dla portów wirtualnych: to nie jest folder. Ustaw XDG_RUNTIME_DIR na własny folder z uprawnieniami 700.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not used for virtual ports: it is a symbolic link, which anyone who made it can point elsewhere. Set XDG_RUNTIME_DIR to a folder of your own with mode 700.</source>
        <translation>Folder uruchomieniowy %1 nie jest używany dla portów wirtualnych: to dowiązanie symboliczne, które jego twórca może skierować gdzie indziej. Ustaw XDG_RUNTIME_DIR na własny folder z uprawnieniami 700.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not used for virtual ports: it belongs to another user. Set XDG_RUNTIME_DIR to a folder of your own with mode 700.</source>
        <translation>Folder uruchomieniowy %1 nie jest używany dla portów wirtualnych: należy do innego użytkownika. Ustaw XDG_RUNTIME_DIR na własny folder z uprawnieniami 700.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not used for virtual ports: other users may use it. Make it private with &quot;chmod 700 %1&quot;.</source>
        <translation>Folder uruchomieniowy %1 nie jest używany dla portów wirtualnych: inni użytkownicy mogą z niego korzystać. Ogranicz dostęp do niego poleceniem „chmod 700 %1”.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not used for virtual ports: it is the root of the file system. Set XDG_RUNTIME_DIR to a folder of your own with mode 700.</source>
        <translation>Folder uruchomieniowy %1 nie jest używany dla portów wirtualnych: to katalog główny systemu plików. Ustaw XDG_RUNTIME_DIR na własny folder z uprawnieniami 700.</translation>
    </message>
    <message>
        <source>There is no runtime folder for virtual ports. Set XDG_RUNTIME_DIR to a folder of your own with mode 700.</source>
        <translation>Nie ma folderu uruchomieniowego dla portów wirtualnych. Ustaw XDG_RUNTIME_DIR na własny folder z uprawnieniami 700.</translation>
    </message>
</context>
<context>
    <name>tessadrive::virtual_ports</name>
    <message>
        <source>The virtual ports folder %1 is not used: it is not a folder.</source>
        <translation>Folder portów wirtualnych %1 nie jest używany: nie jest folderem.</translation>
    </message>
    <message>
        <source>The virtual ports folder %1 is not used: it belongs to another user.</source>
        <translation>Folder portów wirtualnych %1 nie jest używany: należy do innego użytkownika.</translation>
    </message>
    <message>
        <source>The virtual ports folder %1 is not used: other users may write to it; make it private with &quot;chmod 700 %1&quot;.</source>
        <translation>Folder portów wirtualnych %1 nie jest używany: inni użytkownicy mogą w nim zapisywać; ogranicz dostęp do niego poleceniem „chmod 700 %1”.</translation>
    </message>
    <message>
        <source>virtual port %1</source>
        <translation>port wirtualny %1</translation>
    </message>
</context>
<context>
    <name>tessadrive::virtual_robot</name>
    <message>
        <source>The panel does not count the virtual robot&apos;s link %1 among its ports, so the virtual robot has ended.</source>
        <translation>Panel nie liczy dowiązania %1 wirtualnego robota wśród swoich portów, więc wirtualny robot zakończył działanie.</translation>
    </message>
    <message>
        <source>Virtual robot ready on port %1 (%2)</source>
        <translation>Wirtualny robot gotowy na porcie %1 (%2)</translation>
    </message>
    <message>
        <source>Tessadrive virtual robot</source>
        <translation>Wirtualny robot Tessadrive</translation>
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
        <translation>Użycie: %1 [--headless | --help | --version]

Wirtualny robot Tessadrive: wypróbuj panel bez sprzętu i zobacz, co wysyła.

Tworzy pseudoterminal i dowiązuje go w folderze portów wirtualnych ($XDG_RUNTIME_DIR/tessadrive/ports) jako virtual-robot albo virtual-robot-2, -3, ..., gdy ta nazwa jest zajęta; dowiązanie pozostawione przez wcześniejsze uruchomienie, które zakończyło się nieoczekiwanie, zostaje przejęte. Liczy swój numer portu tak jak panel i podaje go najpierw, na standardowym wyjściu i w swoim oknie:
  Wirtualny robot gotowy na porcie N (URZĄDZENIE)
Wpisz N w polu „Port” panelu i kliknij „Otwórz”.

Odczytuje to, co wysyła panel, tak jak oprogramowanie małego robota na dwóch kołach: F jedzie naprzód, B wstecz, L i R obracają w miejscu, S zatrzymuje, a polecenie obowiązuje do następnego. Każdy inny bajt jest pokazywany szesnastkowo i pomijany.

Jego okno pokazuje robota z góry na podłodze z siatką i jego ślad, z komunikatem, gdy napiera na ścianę, oraz „Przywróć”, by ustawić go z powrotem na starcie; numer portu, zawsze aktualny, gdy porty szeregowe i dowiązania pojawiają się i znikają; czy panel ma otwarty port; ostatnie polecenia z czasem, liczbę odebranych bajtów i ustawienia linii, gdy tylko panel je ustawi, z ostrzeżeniem, gdy nie są to 9600 8N1, przy których prawdziwy robot odczytywałby same śmieci.

Zamknięcie portu niczego nie wysyła, więc robot zachowuje ostatnie polecenie; gdy panel zamknie port (lub zakończy działanie), a robot się porusza, mówi o tym.

Działa dalej, gdy panel zamyka i ponownie otwiera port. Zamknięcie jego okna, Ctrl+C, SIGTERM lub SIGHUP kończą go i usuwają jego dowiązanie.

Opcje:
  --headless     Bez okna: wypisuje każdy bajt w osobnym wierszu z czasem („12:00:01.234 F Naprzód”, „12:00:01.300 0x41 zignorowany”), każde otwarcie i zamknięcie portu oraz każdą zmianę ustawień linii, z ostrzeżeniem, gdy nie są to 9600 8N1. Dla skryptów i testów; nie wymaga ekranu.
  -h, --help     Pokaż ten tekst.
  -v, --version  Pokaż wersję.

Własne opcje Qt, takie jak -platform, -style i -reverse, działają z oknem; --headless je odrzuca.
Więcej w „man tessadrive-virtual-robot”.
</translation>
    </message>
</context>
</TS>
