<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>tessadrive::DeviceUsers</name>
    <message>
        <source>The virtual robot cannot watch its device %1 for the panel&apos;s opening and closing: %2.</source>
        <translation>Виртуальный робот не может следить за своим устройством %1, чтобы знать, когда панель его открывает и закрывает: %2.</translation>
    </message>
</context>
<context>
    <name>tessadrive::Form1</name>
    <message>
        <source>Open</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Port No.</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Opens the serial port whose number is in the box.</source>
        <translation>Открывает последовательный порт, номер которого указан в поле.</translation>
    </message>
    <message>
        <source>Key: %1.</source>
        <translation>Клавиша: %1.</translation>
    </message>
    <message>
        <source>Keys: %1.</source>
        <translation>Клавиши: %1.</translation>
    </message>
    <message>
        <source>Sends %1: the robot drives forward.</source>
        <translation>Отправляет %1: робот едет вперёд.</translation>
    </message>
    <message>
        <source>Sends %1: the robot drives backward.</source>
        <translation>Отправляет %1: робот едет назад.</translation>
    </message>
    <message>
        <source>Sends %1: the robot turns left.</source>
        <translation>Отправляет %1: робот поворачивает влево.</translation>
    </message>
    <message>
        <source>Sends %1: the robot turns right.</source>
        <translation>Отправляет %1: робот поворачивает вправо.</translation>
    </message>
    <message>
        <source>Sends %1: the robot stops.</source>
        <translation>Отправляет %1: робот останавливается.</translation>
    </message>
    <message>
        <source>Drives a robot over a serial line.</source>
        <translation>Управляет роботом по последовательной линии.</translation>
    </message>
    <message>
        <source>The port is closed: open it first with %1.</source>
        <translation>Порт закрыт: сначала откройте его клавишами %1.</translation>
    </message>
    <message>
        <source>Closes the port without stopping the robot: send Stop first.</source>
        <translation>Закрывает порт, не останавливая робота: сначала отправьте Стоп.</translation>
    </message>
</context>
<context>
    <name>tessadrive::PortLink</name>
    <message>
        <source>The virtual robot could not make the virtual ports folder %1: %2.</source>
        <translation>Виртуальному роботу не удалось создать папку виртуальных портов %1: %2.</translation>
    </message>
    <message>
        <source>The virtual robot could not link its device %1 as %2: %3.</source>
        <translation>Виртуальному роботу не удалось сделать ссылку %2 на своё устройство %1: %3.</translation>
    </message>
    <message>
        <source>The virtual ports folder %1 has no free name for the virtual robot: remove the links there that are no longer used.</source>
        <translation>В папке виртуальных портов %1 нет свободного имени для виртуального робота: удалите ссылки, которые больше не используются.</translation>
    </message>
    <message>
        <source>%1 The panel would not find the virtual robot there.</source>
        <extracomment>%1 is a whole sentence: why the virtual ports folder is not used.</extracomment>
        <translation>%1 Панель не нашла бы там виртуального робота.</translation>
    </message>
</context>
<context>
    <name>tessadrive::PortListToolTip</name>
    <message>
        <source>Port %1 is open: %2</source>
        <translation>Порт %1 открыт: %2</translation>
    </message>
    <message>
        <source>Port %1 is open: %2, %3</source>
        <translation>Порт %1 открыт: %2, %3</translation>
    </message>
</context>
<context>
    <name>tessadrive::PortNumbering</name>
    <message>
        <source>There is no port %1: this computer has no serial port.</source>
        <translation>Порта %1 нет: на этом компьютере нет последовательных портов.</translation>
    </message>
    <message>
        <source>There is no port %1. The serial ports on this computer are: %2.</source>
        <translation>Порта %1 нет. Последовательные порты этого компьютера: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1, and %Ln more</source>
        <extracomment>The first ports of a long list (%1), then how many more there are.</extracomment>
        <translation>
            <numerusform>%1 и ещё %Ln</numerusform>
            <numerusform>%1 и ещё %Ln</numerusform>
            <numerusform>%1 и ещё %Ln</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tessadrive::PtyEndpoint</name>
    <message>
        <source>The virtual robot could not make a pseudo-terminal: %1.</source>
        <translation>Виртуальному роботу не удалось создать псевдотерминал: %1.</translation>
    </message>
    <message>
        <source>The virtual robot could not watch the line settings of its pseudo-terminal: %1.</source>
        <translation>Виртуальному роботу не удалось следить за параметрами линии своего псевдотерминала: %1.</translation>
    </message>
    <message>
        <source>it was closed</source>
        <translation>он был закрыт</translation>
    </message>
    <message>
        <source>The virtual robot&apos;s pseudo-terminal %1 stopped working: %2.</source>
        <translation>Псевдотерминал %1 виртуального робота перестал работать: %2.</translation>
    </message>
</context>
<context>
    <name>tessadrive::RobotView</name>
    <message>
        <source>east</source>
        <translation>восток</translation>
    </message>
    <message>
        <source>north-east</source>
        <translation>северо-восток</translation>
    </message>
    <message>
        <source>north</source>
        <translation>север</translation>
    </message>
    <message>
        <source>north-west</source>
        <translation>северо-запад</translation>
    </message>
    <message>
        <source>west</source>
        <translation>запад</translation>
    </message>
    <message>
        <source>south-west</source>
        <translation>юго-запад</translation>
    </message>
    <message>
        <source>south</source>
        <translation>юг</translation>
    </message>
    <message>
        <source>south-east</source>
        <translation>юго-восток</translation>
    </message>
    <message>
        <source>%1 m from the left wall, %2 m from the bottom, heading %3, holding %4</source>
        <translation>%1&#xa0;м от левой стены, %2&#xa0;м от нижнего края, курс: %3, текущая команда: %4</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>squares of %1 m</source>
        <translation>клетки по %1&#xa0;м</translation>
    </message>
    <message>
        <source>The robot is pushing against the left wall: turn it or drive it back.</source>
        <translation>Робот упирается в левую стену: поверните его или отведите назад.</translation>
    </message>
    <message>
        <source>The robot is pushing against the right wall: turn it or drive it back.</source>
        <translation>Робот упирается в правую стену: поверните его или отведите назад.</translation>
    </message>
    <message>
        <source>The robot is pushing against the bottom wall: turn it or drive it back.</source>
        <translation>Робот упирается в нижнюю стену: поверните его или отведите назад.</translation>
    </message>
    <message>
        <source>The robot is pushing against the top wall: turn it or drive it back.</source>
        <translation>Робот упирается в верхнюю стену: поверните его или отведите назад.</translation>
    </message>
</context>
<context>
    <name>tessadrive::RobotWindow</name>
    <message>
        <source>Holding: %1</source>
        <translation>Текущая команда: %1</translation>
    </message>
    <message>
        <source>Bytes received: %1</source>
        <translation>Получено байтов: %1</translation>
    </message>
    <message>
        <source>Last commands:</source>
        <translation>Последние команды:</translation>
    </message>
    <message>
        <source>Tessadrive virtual robot</source>
        <translation>Виртуальный робот Tessadrive</translation>
    </message>
    <message>
        <source>No port number</source>
        <translation>Нет номера порта</translation>
    </message>
    <message>
        <source>The panel does not count %1 among its ports now. Check that the panel and the virtual robot run with the same XDG_RUNTIME_DIR.</source>
        <translation>Панель сейчас не считает %1 своим портом. Проверьте, что панель и виртуальный робот запущены с одинаковым XDG_RUNTIME_DIR.</translation>
    </message>
    <message>
        <source>Tessadrive virtual robot – port %1</source>
        <translation>Виртуальный робот Tessadrive – порт %1</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>Порт %1</translation>
    </message>
    <message>
        <source>Type %1 into the Port No. box of the panel and click Open. The port is %2, linked as %3.</source>
        <translation>Введите %1 в поле «Порт» панели и нажмите «Пуск». Порт — %2, ссылка — %3.</translation>
    </message>
    <message>
        <source>Line: %1</source>
        <translation>Линия: %1</translation>
    </message>
    <message>
        <source>Line: not set yet; it shows when the panel opens the port.</source>
        <translation>Линия: ещё не настроена; появится, когда панель откроет порт.</translation>
    </message>
    <message>
        <source>Set the robot at the middle of the floor again and clear its trail</source>
        <translation>Снова поставить робота в центр пола и стереть его след</translation>
    </message>
    <message>
        <source>Last commands</source>
        <translation>Последние команды</translation>
    </message>
    <message>
        <source>The panel has the port open. The port is %1, linked as %2.</source>
        <translation>Панель открыла порт. Порт — %1, ссылка — %2.</translation>
    </message>
    <message>
        <source>&amp;Put back</source>
        <translation>&amp;Вернуть на место</translation>
    </message>
    <message>
        <source>A program other than the panel has the port open. The port is %1, linked as %2.</source>
        <translation>Порт открыт программой, отличной от панели. Порт — %1, ссылка — %2.</translation>
    </message>
</context>
<context>
    <name>tessadrive::command_line</name>
    <message>
        <source>%1: &quot;%2&quot; is not an option of this program; &quot;%1 --help&quot; lists them.
</source>
        <translation>%1: «%2» — не параметр этой программы; «%1 --help» перечисляет их.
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
        <translation>Использование: %1 [--list-ports | --help | --version]

Управляет роботом по последовательной линии из небольшого окна. Введите номер последовательного порта в поле «Порт», нажмите «Пуск» и управляйте кнопками «Вперёд», «Назад», «Влево», «Вправо» и «Стоп»: каждое нажатие отправляет одну букву со скоростью 9600 бит/с, 8N1. «Закрыть» и выход из программы ничего не отправляют, поэтому робот продолжает выполнять последнюю команду: нажмите «Стоп» перед «Закрыть».

Параметры:
  --list-ports   Вывести последовательные порты так, как панель нумерует их сейчас.
  -h, --help     Показать этот текст.
  -v, --version  Показать версию.

Собственные параметры Qt, например -platform, -style и -reverse, тоже работают.
Подробнее в «man tessadrive».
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
Клавиши в окне:
  Alt+O   Пуск (а также Enter в поле Порт)
  Alt+C   Закрыть
  Alt+P   Перейти в поле Порт, номер выделен
Пока порт открыт, Вверх, Вниз, Влево, Вправо и Esc посылают Вперёд, Назад, Влево, Вправо и Стоп. Цифры и цифровая клавиатура никогда не управляют движением: цифровая клавиатура оставлена программам чтения с экрана.
</translation>
    </message>
</context>
<context>
    <name>tessadrive::drive_command</name>
    <message>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
</context>
<context>
    <name>tessadrive::error_report</name>
    <message>
        <source>Tessadrive ran out of memory; close other programs and try again.</source>
        <translation>Программе Tessadrive не хватило памяти; закройте другие программы и повторите попытку.</translation>
    </message>
    <message>
        <source>Something went wrong: %1.</source>
        <translation>Что-то пошло не так: %1.</translation>
    </message>
</context>
<context>
    <name>tessadrive::line_report</name>
    <message>
        <source>even parity</source>
        <translation>контроль по чётности</translation>
    </message>
    <message>
        <source>odd parity</source>
        <translation>контроль по нечётности</translation>
    </message>
    <message>
        <source>mark parity</source>
        <translation>бит чётности всегда 1</translation>
    </message>
    <message>
        <source>space parity</source>
        <translation>бит чётности всегда 0</translation>
    </message>
    <message>
        <source>no parity</source>
        <translation>без контроля чётности</translation>
    </message>
    <message>
        <source>1.5 stop bits</source>
        <translation>1,5&#xa0;стоповых бита</translation>
    </message>
    <message>
        <source>2 stop bits</source>
        <translation>2&#xa0;стоповых бита</translation>
    </message>
    <message>
        <source>1 stop bit</source>
        <translation>1&#xa0;стоповый бит</translation>
    </message>
    <message>
        <source>%1 bit/s, %2 data bits, %3, %4</source>
        <translation>%1&#xa0;бит/⁠с, бит данных: %2, %3, %4</translation>
    </message>
    <message>
        <source>Warning: the line is set to %1; a real robot reads 9600 8N1 and would see garbage.</source>
        <translation>Внимание: линия настроена на %1; настоящий робот читает 9600 8N1 и получил бы мусор.</translation>
    </message>
    <message>
        <source>Line set to %1</source>
        <translation>Линия настроена на %1</translation>
    </message>
</context>
<context>
    <name>tessadrive::line_settings</name>
    <message>
        <source>The line settings &quot;%1&quot; are not valid: %2. They are written as speed, parity, data bits and stop bits, for example &quot;9600,N,8,1&quot;.</source>
        <translation>Параметры линии «%1» недопустимы: %2. Они записываются так: скорость, чётность, биты данных и стоповые биты, например «9600,N,8,1».</translation>
    </message>
    <message>
        <source>the speed &quot;%1&quot; is not a whole number of bits per second between 1 and %2</source>
        <translation>скорость «%1» — не целое число бит в секунду от 1 до %2</translation>
    </message>
    <message>
        <source>the parity &quot;%1&quot; is not one of N, E, O, M or S</source>
        <translation>чётность «%1» — не одно из значений N, E, O, M, S</translation>
    </message>
    <message>
        <source>the data bits &quot;%1&quot; are not 5, 6, 7 or 8</source>
        <translation>число битов данных «%1» должно быть 5, 6, 7 или 8</translation>
    </message>
    <message>
        <source>the stop bits &quot;%1&quot; are not 1, 1.5 or 2</source>
        <translation>число стоповых битов «%1» должно быть 1, 1.5 или 2</translation>
    </message>
    <message>
        <source>they need four fields separated by commas</source>
        <translation>нужны четыре поля, разделённые запятыми</translation>
    </message>
</context>
<context>
    <name>tessadrive::log_line</name>
    <message>
        <source>0x%1 ignored</source>
        <translation>0x%1 проигнорирован</translation>
    </message>
</context>
<context>
    <name>tessadrive::port_failures</name>
    <message>
        <source>process %1</source>
        <translation>процесс %1</translation>
    </message>
    <message>
        <source>%1, process %2</source>
        <translation>%1, процесс %2</translation>
    </message>
    <message>
        <source>Port %1 is not open: click Open first.</source>
        <translation>Порт %1 не открыт: сначала нажмите «Пуск».</translation>
    </message>
    <message>
        <source>The line settings cannot change while port %1 is open: click Close first.</source>
        <translation>Параметры линии нельзя изменить, пока порт %1 открыт: сначала нажмите «Закрыть».</translation>
    </message>
    <message>
        <source>The port number cannot change while port %1 is open: click Close first.</source>
        <translation>Номер порта нельзя изменить, пока порт %1 открыт: сначала нажмите «Закрыть».</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; cannot be sent as one byte.</source>
        <translation>Символ «%1» нельзя отправить одним байтом.</translation>
    </message>
    <message>
        <source>The virtual ports folder %1 cannot be read, so none of its ports are counted: make %2 yours to read with &quot;chmod 700 %2&quot;.</source>
        <translation>Папку виртуальных портов %1 нельзя прочитать, поэтому ни один из её портов не учитывается: сделайте %2 доступной вам для чтения командой «chmod 700 %2».</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to a regular file. Remove the link, or point it at a terminal device.</source>
        <translation>Порт %1 (%2) — не последовательный порт: его ссылка указывает на обычный файл. Удалите ссылку или направьте её на терминальное устройство.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to a folder. Remove the link, or point it at a terminal device.</source>
        <translation>Порт %1 (%2) — не последовательный порт: его ссылка указывает на папку. Удалите ссылку или направьте её на терминальное устройство.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to a pipe. Remove the link, or point it at a terminal device.</source>
        <translation>Порт %1 (%2) — не последовательный порт: его ссылка указывает на канал. Удалите ссылку или направьте её на терминальное устройство.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to a socket. Remove the link, or point it at a terminal device.</source>
        <translation>Порт %1 (%2) — не последовательный порт: его ссылка указывает на сокет. Удалите ссылку или направьте её на терминальное устройство.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to a block device. Remove the link, or point it at a terminal device.</source>
        <translation>Порт %1 (%2) — не последовательный порт: его ссылка указывает на блочное устройство. Удалите ссылку или направьте её на терминальное устройство.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to something that is not a device. Remove the link, or point it at a terminal device.</source>
        <translation>Порт %1 (%2) — не последовательный порт: его ссылка указывает на что-то, что не является устройством. Удалите ссылку или направьте её на терминальное устройство.</translation>
    </message>
    <message>
        <source>You may not open port %1 (%2): it belongs to the group &quot;%3&quot;. Join it with &quot;sudo usermod -aG %3 $USER&quot;, then log out and in again.</source>
        <translation>У вас нет прав на открытие порта %1 (%2): он принадлежит группе «%3». Вступите в эту группу командой «sudo usermod -aG %3 $USER», затем выйдите из системы и войдите снова.</translation>
    </message>
    <message>
        <source>You may not open port %1 (%2): it is another user&apos;s terminal, not a serial port. Type the number of your robot&apos;s port instead.</source>
        <translation>У вас нет прав на открытие порта %1 (%2): это терминал другого пользователя, а не последовательный порт. Введите вместо него номер порта вашего робота.</translation>
    </message>
    <message>
        <source>You may not open port %1 (%2): ask the computer&apos;s administrator for access to the device.</source>
        <translation>У вас нет прав на открытие порта %1 (%2): попросите администратора компьютера дать вам доступ к устройству.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is still marked for exclusive use by a program that has ended, and no program has it open: restart the program that offers the port, then click Open again.</source>
        <translation>Порт %1 (%2) всё ещё помечен для монопольного использования завершившейся программой, и ни одна программа не держит его открытым: перезапустите программу, которая предоставляет порт, затем снова нажмите «Пуск».</translation>
    </message>
    <message>
        <source>Port %1 (%2) is in use by another program (%3): close it, then click Open again.</source>
        <translation>Порт %1 (%2) занят другой программой (%3): закройте её, затем снова нажмите «Пуск».</translation>
    </message>
    <message>
        <source>Port %1 (%2) is locked by a program that has ended and left its lock file %3 behind: remove that file (&quot;sudo rm %3&quot;), then click Open again.</source>
        <translation>Порт %1 (%2) заблокирован завершившейся программой, которая оставила файл блокировки %3: удалите этот файл («sudo rm %3»), затем снова нажмите «Пуск».</translation>
    </message>
    <message>
        <source>Port %1 (%2) is in use by another program, or a lock file %3 was left behind by one that ended: close the other program or remove that file, then click Open again.</source>
        <translation>Порт %1 (%2) занят другой программой, или завершившаяся программа оставила файл блокировки %3: закройте другую программу или удалите этот файл, затем снова нажмите «Пуск».</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not there any more: connect the device again, then click Open.</source>
        <translation>Порта %1 (%2) больше нет: снова подключите устройство, затем нажмите «Пуск».</translation>
    </message>
    <message>
        <source>Port %1 (%2) is in use by another program: close it, then click Open again.</source>
        <translation>Порт %1 (%2) занят другой программой: закройте её, затем снова нажмите «Пуск».</translation>
    </message>
    <message>
        <source>Port %1 (%2) could not be opened: %3.</source>
        <translation>Не удалось открыть порт %1 (%2): %3.</translation>
    </message>
    <message>
        <source>Port %1 (%2) did not take the line settings %3: it works at %4, so the device cannot work at the settings asked for.</source>
        <translation>Порт %1 (%2) не принял параметры линии %3: он работает с параметрами %4, поэтому устройство не может работать с запрошенными параметрами.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to a device that is not a terminal. Remove the link, or point it at a terminal device.</source>
        <translation>Порт %1 (%2) — не последовательный порт: его ссылка указывает на устройство, которое не является терминалом. Удалите ссылку или направьте её на терминальное устройство.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to /dev/tty, the terminal of whichever program opens it. Remove the link, or point it at the device that a robot program offers.</source>
        <translation>Порт %1 (%2) — не последовательный порт: его ссылка указывает на /dev/tty, терминал любой программы, которая его открывает. Удалите ссылку или направьте её на устройство, которое предоставляет программа робота.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to /dev/ptmx, which makes a new pseudo-terminal that nothing reads. Point the link at the device that a robot program offers, such as /dev/pts/3.</source>
        <translation>Порт %1 (%2) — не последовательный порт: его ссылка указывает на /dev/ptmx, который создаёт новый псевдотерминал, из которого никто не читает. Направьте ссылку на устройство, которое предоставляет программа робота, например /dev/pts/3.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to a console, a terminal where people log in. Remove the link, or point it at the device that a robot program offers.</source>
        <translation>Порт %1 (%2) — не последовательный порт: его ссылка указывает на консоль, терминал, в котором люди входят в систему. Удалите ссылку или направьте её на устройство, которое предоставляет программа робота.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link leads into a loop of links. Remove the link, or point it at the device that a robot program offers.</source>
        <translation>Порт %1 (%2) — не последовательный порт: его ссылка ведёт в цикл ссылок. Удалите ссылку или направьте её на устройство, которое предоставляет программа робота.</translation>
    </message>
    <message>
        <source>Port %1 (%2) cannot be used: its link leads through a folder you may not enter. Point the link at a device you may use, or ask the computer&apos;s administrator for access to that folder.</source>
        <translation>Порт %1 (%2) нельзя использовать: его ссылка проходит через папку, к которой у вас нет прав доступа. Направьте ссылку на устройство, которым вы можете пользоваться, или попросите администратора компьютера дать доступ к этой папке.</translation>
    </message>
    <message>
        <source>Port %1 (%2) went away while it was open: the cable was unplugged or the program behind it ended. Connect it again, then click Close and Open.</source>
        <translation>Порт %1 (%2) пропал, пока был открыт: кабель отсоединили или программа, которая его предоставляла, завершилась. Подключите его снова, затем нажмите «Закрыть» и «Пуск».</translation>
    </message>
    <message>
        <source>Port %1 (%2) did not take the command &quot;%3&quot; within %4 ms, so it was not sent, and any earlier commands still waiting on the line were dropped with it, so that none arrives late: the device is not reading. Check the robot, then try again.</source>
        <translation>Порт %1 (%2) не принял команду «%3» за %4&#xa0;мс, поэтому она не отправлена, а более ранние команды, ещё ожидавшие на линии, отброшены вместе с ней, чтобы ни одна не пришла с опозданием: устройство не читает данные. Проверьте робота и повторите попытку.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is already open.</source>
        <translation>Порт %1 (%2) уже открыт.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is in use by a program you cannot see, most likely another user&apos;s: ask that user or the computer&apos;s administrator to close it, then click Open again.</source>
        <translation>Порт %1 (%2) занят программой, которую вы не видите, скорее всего, программой другого пользователя: попросите этого пользователя или администратора компьютера закрыть её, затем снова нажмите «Пуск».</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not offered any more: the program that offered it has ended and left its link behind. Remove the link %2, or start that program again.</source>
        <translation>Порт %1 (%2) больше не предоставляется: программа, которая его предоставляла, завершилась и оставила свою ссылку. Удалите ссылку %2 или запустите эту программу снова.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is still offered, but its link leads to a device that is not there: restart the program that offers it, or choose another port.</source>
        <translation>Порт %1 (%2) всё ещё предоставляется, но его ссылка ведёт к устройству, которого нет: перезапустите программу, которая его предоставляет, или выберите другой порт.</translation>
    </message>
</context>
<context>
    <name>tessadrive::port_news</name>
    <message>
        <source>The panel opened the port.</source>
        <translation>Панель открыла порт.</translation>
    </message>
    <message>
        <source>The panel closed the port.</source>
        <translation>Панель закрыла порт.</translation>
    </message>
    <message>
        <source>The panel closed the port while the robot was driving %1; a real robot would go on driving.</source>
        <translation>Панель закрыла порт, пока робот выполнял «%1»; настоящий робот продолжил бы движение.</translation>
    </message>
    <message>
        <source>%1 (process %2) opened the port.</source>
        <translation>%1 (процесс %2) открыл порт.</translation>
    </message>
    <message>
        <source>A program other than the panel opened the port.</source>
        <translation>Порт открыла программа, отличная от панели.</translation>
    </message>
    <message>
        <source>The port was closed.</source>
        <translation>Порт закрыт.</translation>
    </message>
    <message>
        <source>The port was closed while the robot was driving %1; a real robot would go on driving.</source>
        <translation>Порт закрыт, пока робот выполнял «%1»; настоящий робот продолжил бы движение.</translation>
    </message>
</context>
<context>
    <name>tessadrive::port_number_text</name>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>The user&apos;s text, quoted inside a sentence.</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>The port number is missing: type the number of the port, such as 4, then click Open.</source>
        <translation>Не указан номер порта: введите номер порта, например 4, затем нажмите «Пуск».</translation>
    </message>
    <message>
        <source>%1 is not a port number: type a whole number, such as 4.</source>
        <translation>%1 — не номер порта: введите целое число, например 4.</translation>
    </message>
    <message>
        <source>%1 is out of range: a port number lies between %2 and %3.</source>
        <translation>Значение %1 вне допустимого диапазона: номер порта должен быть от %2 до %3.</translation>
    </message>
</context>
<context>
    <name>tessadrive::port_status</name>
    <message>
        <source>This computer has no serial port.</source>
        <translation>На этом компьютере нет последовательных портов.</translation>
    </message>
    <message>
        <source>Serial ports: %1</source>
        <translation>Последовательные порты: %1</translation>
    </message>
    <message>
        <source>virtual %1</source>
        <translation>виртуальный %1</translation>
    </message>
    <message>
        <source>USB serial %1</source>
        <translation>USB-последовательный %1</translation>
    </message>
    <message>
        <source>USB modem %1</source>
        <translation>USB-модем %1</translation>
    </message>
    <message>
        <source>Bluetooth serial %1</source>
        <translation>последовательный Bluetooth %1</translation>
    </message>
    <message>
        <source>serial line %1</source>
        <translation>последовательная линия %1</translation>
    </message>
    <message>
        <source>Port %1 open: %2.</source>
        <translation>Порт %1 открыт: %2.</translation>
    </message>
    <message>
        <source>Port closed.</source>
        <translation>Порт закрыт.</translation>
    </message>
    <message>
        <source>Port %1 went away: connect it, then close and open it.</source>
        <translation>Порт %1 пропал: подключите его снова, затем закройте и откройте.</translation>
    </message>
    <message>
        <source>Port %1 is open: %2.</source>
        <translation>Порт %1 открыт: %2.</translation>
    </message>
    <message>
        <source>Port to open; none is open.</source>
        <translation>Порт для открытия; ни один не открыт.</translation>
    </message>
</context>
<context>
    <name>tessadrive::port_table</name>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>USB id</source>
        <translation>USB ID</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Stable name</source>
        <translation>Постоянное имя</translation>
    </message>
</context>
<context>
    <name>tessadrive::runtime_folder</name>
    <message>
        <source>The runtime folder %1 is not used for virtual ports: it is not a folder. Set XDG_RUNTIME_DIR to a folder of your own with mode 700.</source>
        <translation>Папка времени выполнения %1 не используется для виртуальных портов: это не папка. Укажите в XDG_RUNTIME_DIR свою папку с правами 700.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not used for virtual ports: it is a symbolic link, which anyone who made it can point elsewhere. Set XDG_RUNTIME_DIR to a folder of your own with mode 700.</source>
        <translation>Папка времени выполнения %1 не используется для виртуальных портов: это символическая ссылка, которую её создатель может направить в другое место. Укажите в XDG_RUNTIME_DIR свою папку с правами 700.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not used for virtual ports: it belongs to another user. Set XDG_RUNTIME_DIR to a folder of your own with mode 700.</source>
        <translation>Папка времени выполнения %1 не используется для виртуальных портов: она принадлежит другому пользователю. Укажите в XDG_RUNTIME_DIR свою папку с правами 700.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not used for virtual ports: other users may use it. Make it private with &quot;chmod 700 %1&quot;.</source>
        <translation>Папка времени выполнения %1 не используется для виртуальных портов: ею могут пользоваться другие пользователи. Сделайте её личной командой «chmod 700 %1».</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not used for virtual ports: it is the root of the file system. Set XDG_RUNTIME_DIR to a folder of your own with mode 700.</source>
        <translation>Папка времени выполнения %1 не используется для виртуальных портов: это корень файловой системы. Укажите в XDG_RUNTIME_DIR свою папку с правами 700.</translation>
    </message>
    <message>
        <source>There is no runtime folder for virtual ports. Set XDG_RUNTIME_DIR to a folder of your own with mode 700.</source>
        <translation>Нет папки времени выполнения для виртуальных портов. Укажите в XDG_RUNTIME_DIR свою папку с правами 700.</translation>
    </message>
</context>
<context>
    <name>tessadrive::virtual_ports</name>
    <message>
        <source>The virtual ports folder %1 is not used: it is not a folder.</source>
        <translation>Папка виртуальных портов %1 не используется: это не папка.</translation>
    </message>
    <message>
        <source>The virtual ports folder %1 is not used: it belongs to another user.</source>
        <translation>Папка виртуальных портов %1 не используется: она принадлежит другому пользователю.</translation>
    </message>
    <message>
        <source>The virtual ports folder %1 is not used: other users may write to it; make it private with &quot;chmod 700 %1&quot;.</source>
        <translation>Папка виртуальных портов %1 не используется: в неё могут писать другие пользователи; сделайте её личной командой «chmod 700 %1».</translation>
    </message>
    <message>
        <source>virtual port %1</source>
        <translation>виртуальный порт %1</translation>
    </message>
</context>
<context>
    <name>tessadrive::virtual_robot</name>
    <message>
        <source>The panel does not count the virtual robot&apos;s link %1 among its ports, so the virtual robot has ended.</source>
        <translation>Панель не считает ссылку %1 виртуального робота своим портом, поэтому виртуальный робот завершил работу.</translation>
    </message>
    <message>
        <source>Virtual robot ready on port %1 (%2)</source>
        <translation>Виртуальный робот готов на порту %1 (%2)</translation>
    </message>
    <message>
        <source>Tessadrive virtual robot</source>
        <translation>Виртуальный робот Tessadrive</translation>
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
        <translation>Использование: %1 [--headless | --help | --version]

Виртуальный робот Tessadrive: попробуйте панель без оборудования и посмотрите, что она отправляет.

Он создаёт псевдотерминал и делает на него ссылку в папке виртуальных портов ($XDG_RUNTIME_DIR/tessadrive/ports) с именем virtual-robot, или virtual-robot-2, -3, ..., если это имя занято; ссылку, оставленную прежним аварийно завершившимся запуском, он забирает себе. Он считает номер своего порта так же, как панель, и первым делом сообщает его в стандартный вывод и в своём окне:
  Виртуальный робот готов на порту N (УСТРОЙСТВО)
Введите N в поле «Порт» панели и нажмите «Пуск».

Он читает то, что отправляет панель, как это делает прошивка небольшого двухколёсного робота: F — вперёд, B — назад, L и R — поворот на месте, S — стоп; команда действует до следующей. Любой другой байт показывается в шестнадцатеричном виде и игнорируется.

Его окно показывает робота сверху на полу с сеткой и его след, со знаком, когда он упирается в стену, и кнопкой «Вернуть на место», чтобы поставить его обратно в начало; номер порта, всегда верный, пока последовательные порты и ссылки появляются и исчезают; открыт ли порт панелью; последние команды с временем, сколько байтов пришло и параметры линии, как только панель их задаёт, с предупреждением, если они не 9600 8N1: при них настоящий робот читал бы мусор.

Закрытие порта ничего не отправляет, поэтому робот продолжает выполнять последнюю команду; если панель закрывает порт (или завершается), пока робот движется, он сообщает об этом.

Он продолжает работать, пока панель закрывает и снова открывает порт. Закрытие его окна, Ctrl+C, SIGTERM или SIGHUP завершают его и удаляют его ссылку.

Параметры:
  --headless     Без окна: выводить каждый байт отдельной строкой со временем («12:00:01.234 F Вперёд», «12:00:01.300 0x41 проигнорирован»), каждое открытие и закрытие порта и каждое изменение параметров линии, с предупреждением, если они не 9600 8N1. Для скриптов и тестов; дисплей не нужен.
  -h, --help     Показать этот текст.
  -v, --version  Показать версию.

Собственные параметры Qt, например -platform, -style и -reverse, работают с окном; --headless их отклоняет.
Подробнее в «man tessadrive-virtual-robot».
</translation>
    </message>
</context>
</TS>
