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
    <name>airlark::StabilityWindow</name>
    <message>
        <source>%1 с</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Короткопериодическое</source>
        <translation>Short period</translation>
    </message>
    <message>
        <source>Фугоида</source>
        <translation>Phugoid</translation>
    </message>
    <message>
        <source>Колебание</source>
        <translation>Oscillation</translation>
    </message>
    <message>
        <source>Затухание</source>
        <translation>Subsidence</translation>
    </message>
    <message>
        <source>Расхождение</source>
        <translation>Divergence</translation>
    </message>
    <message>
        <source>Быстрое кивание носом раскачивается само: модель рвётся из рук.</source>
        <translation>The quick nodding of the nose builds up by itself: the model will not be held.</translation>
    </message>
    <message>
        <source>Быстрое кивание носом после порыва или рывка руля; гаснет само.</source>
        <translation>A quick nodding of the nose after a gust or a jab of the elevator; it dies out by itself.</translation>
    </message>
    <message>
        <source>Медленные волны нарастают: скорость держат рулём высоты.</source>
        <translation>The slow waves build up: hold the speed with the elevator.</translation>
    </message>
    <message>
        <source>Медленные волны: модель то разгоняется со снижением, то взмывает, теряя скорость; затухают.</source>
        <translation>Slow waves: the model dives and gathers speed, then zooms up and loses it; they die out.</translation>
    </message>
    <message>
        <source>Колебание тангажа и скорости нарастает.</source>
        <translation>An oscillation of pitch and speed that builds up.</translation>
    </message>
    <message>
        <source>Колебание тангажа и скорости; затухает.</source>
        <translation>An oscillation of pitch and speed; it dies out.</translation>
    </message>
    <message>
        <source>Отклонение уходит само, без колебаний.</source>
        <translation>A disturbance fades by itself, without oscillating.</translation>
    </message>
    <message>
        <source>Отклонение растёт само, без колебаний: модель уходит из равновесия.</source>
        <translation>A disturbance grows by itself, without oscillating: the model departs from its equilibrium.</translation>
    </message>
    <message>
        <source>гравитация выключена: без веса нет установившегося полёта.</source>
        <translation>gravity is off: without weight there is no steady flight.</translation>
    </message>
    <message>
        <source>момент не уравновешивается до срыва: модель задирает нос на любом угле атаки.</source>
        <translation>the moment cannot be balanced below the stall: the model pitches nose up at every angle of attack.</translation>
    </message>
    <message>
        <source>момент не уравновешивается до срыва: модель опускает нос на любом угле атаки.</source>
        <translation>the moment cannot be balanced below the stall: the model pitches nose down at every angle of attack.</translation>
    </message>
    <message>
        <source>момент не уравновешивается до срыва ни при какой скорости, которая держит вес.</source>
        <translation>the moment cannot be balanced below the stall at any speed that carries the weight.</translation>
    </message>
    <message>
        <source>для равновесия нужно больше предельных 100 м/с.</source>
        <translation>the balance would need more than the limit of 100 m/s.</translation>
    </message>
    <message>
        <source>тяга и воздух сильнее веса при любой скорости: модель разгоняется без конца.</source>
        <translation>thrust and air outweigh the weight at every speed: the model keeps accelerating.</translation>
    </message>
    <message>
        <source>на ЦТ</source>
        <translation>at the CG</translation>
    </message>
    <message>
        <source>%1 мм впереди ЦТ</source>
        <translation>%1 mm ahead of the CG</translation>
    </message>
    <message>
        <source>%1 мм позади ЦТ</source>
        <translation>%1 mm behind the CG</translation>
    </message>
    <message>
        <source> (при 10 м/с, крыло на нулевом угле атаки)</source>
        <translation> (at 10 m/s, the wing at zero angle of attack)</translation>
    </message>
    <message>
        <source>%1 % хорды</source>
        <translation>%1 % of the chord</translation>
    </message>
    <message>
        <source>устойчив</source>
        <translation>stable</translation>
    </message>
    <message>
        <source>нейтрален</source>
        <translation>neutral</translation>
    </message>
    <message>
        <source>неустойчив</source>
        <translation>unstable</translation>
    </message>
    <message>
        <source>Равновесия нет: %1</source>
        <translation>No equilibrium: %1</translation>
    </message>
    <message>
        <source>%1 м/с (%2 км/ч)</source>
        <translation>%1 m/s (%2 km/h)</translation>
    </message>
    <message>
        <source>%1 (горизонтально)</source>
        <translation>%1 (level)</translation>
    </message>
    <message>
        <source>%1 (планирование)</source>
        <translation>%1 (gliding)</translation>
    </message>
    <message>
        <source>%1 (набор высоты)</source>
        <translation>%1 (climbing)</translation>
    </message>
    <message>
        <source>%1 м/с вниз</source>
        <translation>%1 m/s down</translation>
    </message>
    <message>
        <source>%1 м/с вверх</source>
        <translation>%1 m/s up</translation>
    </message>
    <message>
        <source>%1 Н</source>
        <translation>%1 N</translation>
    </message>
    <message>
        <source>½ за %1</source>
        <translation>½ in %1</translation>
    </message>
    <message>
        <source>×2 за %1</source>
        <translation>×2 in %1</translation>
    </message>
    <message>
        <source>Устойчивость</source>
        <translation>Stability</translation>
    </message>
    <message>
        <source>Пуск в равновесии</source>
        <translation>Start trimmed</translation>
    </message>
    <message>
        <source>Статическая устойчивость</source>
        <translation>Static stability</translation>
    </message>
    <message>
        <source>Нейтральная точка:</source>
        <translation>Neutral point:</translation>
    </message>
    <message>
        <source>Запас устойчивости:</source>
        <translation>Static margin:</translation>
    </message>
    <message>
        <source>Равновесие</source>
        <translation>Equilibrium</translation>
    </message>
    <message>
        <source>Скорость:</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>Угол атаки крыла:</source>
        <translation>Wing angle of attack:</translation>
    </message>
    <message>
        <source>Тангаж:</source>
        <translation>Pitch:</translation>
    </message>
    <message>
        <source>Угол траектории:</source>
        <translation>Path angle:</translation>
    </message>
    <message>
        <source>Качество:</source>
        <translation>Lift-to-drag ratio:</translation>
    </message>
    <message>
        <source>Вертикальная скорость:</source>
        <translation>Vertical speed:</translation>
    </message>
    <message>
        <source>Тяга:</source>
        <translation>Thrust:</translation>
    </message>
    <message>
        <source>Движения после возмущения</source>
        <translation>Motions after a disturbance</translation>
    </message>
    <message>
        <source>Движение</source>
        <translation>Motion</translation>
    </message>
    <message>
        <source>Период</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Демпфирование</source>
        <translation>Damping</translation>
    </message>
    <message>
        <source>До ½ или ×2</source>
        <translation>To ½ or ×2</translation>
    </message>
    <message>
        <source>Что это значит</source>
        <translation>What it means</translation>
    </message>
    <message>
        <source>Без равновесия нет и движений около него.</source>
        <translation>Without an equilibrium there are no motions about it.</translation>
    </message>
    <message>
        <source>Нейтральная точка на модели</source>
        <translation>Neutral point on the model</translation>
    </message>
    <message>
        <source>Пуск без равновесия: %1</source>
        <translation>Started without an equilibrium: %1</translation>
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
