<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="ru_RU">
<context>
    <name>TForm1</name>
    <message>
        <source>Установить в 0</source>
        <translation>Set to 0</translation>
    </message>
    <message>
        <source>Угол установки крыла (в градусах)</source>
        <translation>Wing incidence (degrees)</translation>
    </message>
    <message>
        <source>Выкос винта (в градусах)</source>
        <translation>Thrust line (degrees)</translation>
    </message>
    <message>
        <source>Положение стабилизатора и крыла (мм)</source>
        <translation>Stabiliser and wing position (mm)</translation>
    </message>
    <message>
        <source>Положение винта (мм)    X:</source>
        <translation>Propeller (mm)    X:</translation>
    </message>
    <message>
        <source>Ручка</source>
        <translation>Throttle</translation>
    </message>
    <message>
        <source>газа (%)</source>
        <translation>lever (%)</translation>
    </message>
    <message>
        <source>0 г</source>
        <translation>0 g</translation>
    </message>
    <message>
        <source>РВ (в градусах)</source>
        <translation>Elevator (°)</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Замедление</source>
        <translation>Slow-mo</translation>
    </message>
    <message>
        <source>Скорость: ---</source>
        <translation>Speed: ---</translation>
    </message>
    <message>
        <source>Скороподъёмность: ---</source>
        <translation>Climb rate: ---</translation>
    </message>
    <message>
        <source>Угол планирования: ---</source>
        <translation>Glide angle: ---</translation>
    </message>
    <message>
        <source>Газ</source>
        <translation>Throttle</translation>
    </message>
    <message>
        <source>Fупор</source>
        <translation>Fstatic</translation>
    </message>
    <message>
        <source>Vвинта</source>
        <translation>Vpitch</translation>
    </message>
    <message>
        <source>Vперп</source>
        <translation>Vaxial</translation>
    </message>
    <message>
        <source>Fпроп</source>
        <translation>Fprop</translation>
    </message>
    <message>
        <source>Угол атаки: ---</source>
        <translation>Angle of attack: ---</translation>
    </message>
    <message>
        <source>Срыв потока</source>
        <translation>Stall</translation>
    </message>
    <message>
        <source>Масса модели, г</source>
        <translation>Model mass, g</translation>
    </message>
    <message>
        <source>Крыло</source>
        <translation>Wing</translation>
    </message>
    <message>
        <source>Стабилизатор</source>
        <translation>Stabiliser</translation>
    </message>
    <message>
        <source>Размах, мм</source>
        <translation>Span, mm</translation>
    </message>
    <message>
        <source>Хорда, мм</source>
        <translation>Chord, mm</translation>
    </message>
    <message>
        <source>Удлинение</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <source>Площадь, дм</source>
        <translation>Area, dm</translation>
    </message>
    <message>
        <source>Вольтаж</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>В</source>
        <translation>V</translation>
    </message>
    <message>
        <source>kV мотора</source>
        <translation>Motor kV</translation>
    </message>
    <message>
        <source>  об.   </source>
        <translation>  rev   </translation>
    </message>
    <message>
        <source>мин*В</source>
        <translation>min*V</translation>
    </message>
    <message>
        <source>Шаг винта</source>
        <translation>Prop pitch</translation>
    </message>
    <message>
        <source>Макс. тяга</source>
        <translation>Max thrust</translation>
    </message>
    <message>
        <source>(на весах)</source>
        <translation>(on scales)</translation>
    </message>
    <message>
        <source>г</source>
        <translation>g</translation>
    </message>
    <message>
        <source>Пуск</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Стоп</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Установить в -510</source>
        <translation>Set to -510</translation>
    </message>
    <message>
        <source>Ось</source>
        <translation>Axis</translation>
    </message>
    <message>
        <source>Гравитация</source>
        <translation>Gravity</translation>
    </message>
    <message>
        <source>Силы и скорости</source>
        <translation>Force vectors</translation>
    </message>
    <message>
        <source>Основные</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>Размеры</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>Тяговые характеристики</source>
        <translation>Propulsion</translation>
    </message>
    <message>
        <source>Профиль крыла</source>
        <translation>Wing profile</translation>
    </message>
    <message>
        <source>Статичная камера</source>
        <translation>Static camera</translation>
    </message>
    <message>
        <source>Следящая камера</source>
        <translation>Following camera</translation>
    </message>
    <message>
        <source>Абстрактный симметричный</source>
        <translation>Abstract symmetric</translation>
    </message>
</context>
<context>
    <name>airlark::GuideWindow</name>
    <message>
        <source>Руководство — Airlark</source>
        <translation>Guide — Airlark</translation>
    </message>
</context>
<context>
    <name>airlark::MainWindow</name>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Вид</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Полёт</source>
        <translation>F&amp;light</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Пуск</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Стоп</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>О программе…</source>
        <translation>About…</translation>
    </message>
    <message>
        <source>Руководство</source>
        <translation>Guide</translation>
    </message>
</context>
<context>
    <name>airlark::ModelMenu</name>
    <message>
        <source>Модели Airlark (*.json);;Все файлы (*)</source>
        <translation>Airlark models (*.json);;All files (*)</translation>
    </message>
    <message>
        <source>Открыть модель…</source>
        <translation>Open model…</translation>
    </message>
    <message>
        <source>Сохранить модель</source>
        <translation>Save model</translation>
    </message>
    <message>
        <source>Сохранить модель как…</source>
        <translation>Save model as…</translation>
    </message>
    <message>
        <source>Недавние модели</source>
        <translation>Recent models</translation>
    </message>
    <message>
        <source>Модели</source>
        <translation>Models</translation>
    </message>
    <message>
        <source>Сбросить к исходной</source>
        <translation>Reset to the design model</translation>
    </message>
    <message>
        <source>Запомнить как эталон</source>
        <translation>Pin as reference</translation>
    </message>
    <message>
        <source>(пусто)</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <source>Не удалось открыть модель.</source>
        <translation>The model could not be opened.</translation>
    </message>
    <message>
        <source>Не удалось сохранить модель.</source>
        <translation>The model could not be saved.</translation>
    </message>
    <message>
        <source>Открыть модель</source>
        <translation>Open model</translation>
    </message>
    <message>
        <source>Сохранить модель как</source>
        <translation>Save model as</translation>
    </message>
</context>
<context>
    <name>airlark::Session</name>
    <message>
        <source>following или static</source>
        <translation>following or static</translation>
    </message>
    <message>
        <source>ключ %1/%2: «%3»; допустимо: %4</source>
        <translation>key %1/%2: “%3”; allowed: %4</translation>
    </message>
    <message>
        <source>ключ %1/%2 отсутствует</source>
        <translation>key %1/%2 is missing</translation>
    </message>
    <message>
        <source>текст</source>
        <translation>text</translation>
    </message>
    <message>
        <source>целое от %1 до %2</source>
        <translation>a whole number from %1 to %2</translation>
    </message>
    <message>
        <source>true или false</source>
        <translation>true or false</translation>
    </message>
    <message>
        <source>список</source>
        <translation>a list</translation>
    </message>
    <message>
        <source>байты</source>
        <translation>bytes</translation>
    </message>
    <message>
        <source>Сохранённые настройки пропущены: программа начинает с исходных значений.</source>
        <translation>The remembered settings were skipped: the program starts from the design values.</translation>
    </message>
    <message>
        <source>Прежний файл сохранён как %1</source>
        <translation>The old file was kept as %1</translation>
    </message>
    <message>
        <source>файл не читается</source>
        <translation>the file cannot be read</translation>
    </message>
</context>
<context>
    <name>airlark::TForm2</name>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Версия 1.6.3</source>
        <translation>Version 1.6.3</translation>
    </message>
    <message>
        <source>2014 г.</source>
        <translation>2014</translation>
    </message>
</context>
</TS>
