<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>AboutQuorvel</name>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/AboutQuorvel.qml" line="16"/>
        <source>Apps added in the Last Month</source>
        <translation>Добавлено за последний месяц</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/AboutQuorvel.qml" line="17"/>
        <source>Total apps Supported</source>
        <translation>Всего поддерживаемых приложений</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/AboutQuorvel.qml" line="18"/>
        <source>Total Connections This Week</source>
        <translation>Подключений за неделю</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/AboutQuorvel.qml" line="19"/>
        <source>Number of Servers</source>
        <translation>Количество серверов</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/AboutQuorvel.qml" line="58"/>
        <source>About Quorvel</source>
        <translation>О Quorvel</translation>
    </message>
</context>
<context>
    <name>AddAppDrawer</name>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="75"/>
        <source>Allow list updated!</source>
        <translation>Список исключений обновлён!</translation>
    </message>
    <message numerus="yes">
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="76"/>
        <source>%n App(s) added in allow list.</source>
        <translation>
            <numerusform>%n приложение добавлено в список исключений.</numerusform>
            <numerusform>%n приложения добавлены в список исключений.</numerusform>
            <numerusform>%n приложений добавлено в список исключений.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="120"/>
        <source>Add app</source>
        <translation>Добавить приложение</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="129"/>
        <source>Keep your essential apps untouched</source>
        <translation>Важные приложения останутся нетронутыми</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="154"/>
        <source>Running process</source>
        <translation>Запущенный процесс</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="160"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="457"/>
        <source>Browse file</source>
        <translation>Выбрать файл</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="209"/>
        <source>Choose from active processes</source>
        <translation>Выберите из активных процессов</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="436"/>
        <source>Select a program file or drag &amp; drop it here</source>
        <translation>Выберите файл программы или перетащите его сюда</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="477"/>
        <source>Select a program file</source>
        <translation>Выберите файл программы</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="656"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="685"/>
        <source>Add to allow list</source>
        <translation>Добавить в исключения</translation>
    </message>
</context>
<context>
    <name>AdvancedConfigurationPopUp</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="70"/>
        <source>Use local routes first</source>
        <translation>Сначала локальные маршруты</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="71"/>
        <source>Quorvel will give preference to routes from your location</source>
        <translation>Quorvel будет отдавать предпочтение маршрутам из вашего местоположения</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="75"/>
        <source>Prefer IPv6 routes</source>
        <translation>Предпочитать маршруты IPv6</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="76"/>
        <source>Quorvel will give preference to IPv6 routes</source>
        <translation>Quorvel будет отдавать предпочтение маршрутам IPv6</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="106"/>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="113"/>
        <source>Download from Quorvel CDN</source>
        <translation>Скачать с CDN Quorvel</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="143"/>
        <source>Use specific game server</source>
        <translation>Конкретный игровой сервер</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="165"/>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="222"/>
        <source>Parallel routes</source>
        <translation>Параллельные маршруты</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="189"/>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="246"/>
        <source>TCP Routes</source>
        <translation>Маршруты TCP</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="201"/>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="258"/>
        <source>UDP Routes</source>
        <translation>Маршруты UDP</translation>
    </message>
</context>
<context>
    <name>AmazonServersListModel</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="41"/>
        <source>US West</source>
        <translation>Запад США</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="43"/>
        <source>N. California / us-west-1</source>
        <translation>Сев. Калифорния / us-west-1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="45"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="52"/>
        <source>NA</source>
        <translation>NA</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="48"/>
        <source>US East</source>
        <translation>Восток США</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="50"/>
        <source>N. Virginia / us-east-1</source>
        <translation>Сев. Виргиния / us-east-1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="55"/>
        <source>Europe West</source>
        <translation>Западная Европа</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="57"/>
        <source>Ireland / eu-west-1</source>
        <translation>Ирландия / eu-west-1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="59"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="66"/>
        <source>EU</source>
        <translation>EU</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="62"/>
        <source>Europe Central</source>
        <translation>Центральная Европа</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="64"/>
        <source>Frankfurt / eu-central-1</source>
        <translation>Франкфурт / eu-central-1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="69"/>
        <source>Asia Pacific NE</source>
        <translation>АТР, северо-восток</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="71"/>
        <source>Tokyo / ap-northeast-1</source>
        <translation>Токио / ap-northeast-1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="73"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="101"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="108"/>
        <source>AS</source>
        <translation>AS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="76"/>
        <source>South America</source>
        <translation>Южная Америка</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="80"/>
        <source>SA</source>
        <translation>SA</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="83"/>
        <source>Africa</source>
        <translation>Африка</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="85"/>
        <source>Cape Town / af-south-1</source>
        <translation>Кейптаун / af-south-1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="87"/>
        <source>AF</source>
        <translation>AF</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="90"/>
        <source>Middle East</source>
        <translation>Ближний Восток</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="92"/>
        <source>Bahrain / me-south-1</source>
        <translation>Бахрейн / me-south-1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="94"/>
        <source>ME</source>
        <translation>ME</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="97"/>
        <source>Asia Pacific S</source>
        <translation>АТР, юг</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="99"/>
        <source>Mumbai / ap-south-1</source>
        <translation>Мумбаи / ap-south-1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="104"/>
        <source>Asia Pacific SE</source>
        <translation>АТР, юго-восток</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="106"/>
        <source>Sydney / ap-southeast-2</source>
        <translation>Сидней / ap-southeast-2</translation>
    </message>
</context>
<context>
    <name>AppsRegistry</name>
    <message>
        <location filename="../app/quorvel_app_app_status.cpp" line="22"/>
        <location filename="../storage/apps_registry.cpp" line="55"/>
        <source>Apps registry error</source>
        <translation>Ошибка реестра приложений</translation>
    </message>
</context>
<context>
    <name>AsiaQuestionLoader</name>
    <message>
        <location filename="../qml/quorvel/content/dialogs/AsiaQuestionLoader.qml" line="18"/>
        <source>Connection rules have been updated</source>
        <translation>Правила подключения обновлены</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/AsiaQuestionLoader.qml" line="20"/>
        <source>We have updated our network regions for Asia and Oceania.</source>
        <translation>Мы обновили сетевые регионы для Азии и Океании.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/AsiaQuestionLoader.qml" line="21"/>
        <source>With the introduction of Oceania existing rules might need to be updated. You currently have connection rules using Asia, do you wish to change it?</source>
        <translation>С появлением Океании может потребоваться обновить существующие правила. Сейчас у вас есть правила подключения с Азией. Хотите их изменить?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/AsiaQuestionLoader.qml" line="22"/>
        <source>Change to Oceania</source>
        <translation>Сменить на Океанию</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/AsiaQuestionLoader.qml" line="23"/>
        <source>Keep Asia</source>
        <translation>Оставить Азию</translation>
    </message>
</context>
<context>
    <name>BandwidthCard</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthCard.qml" line="18"/>
        <source>Based on speed test on %1</source>
        <translation>По тесту скорости от %1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthCard.qml" line="19"/>
        <source>Manually set on %1</source>
        <translation>Задано вручную %1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthCard.qml" line="38"/>
        <source>Bandwidth monitor</source>
        <translation>Монитор пропускной способности</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthCard.qml" line="120"/>
        <source>Run speed test</source>
        <translation>Запустить тест скорости</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthCard.qml" line="185"/>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthCard.qml" line="193"/>
        <source>%1 Mbps</source>
        <translation>%1 Mbps</translation>
    </message>
</context>
<context>
    <name>BandwidthDrawer</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthDrawer.qml" line="200"/>
        <source>Bandwidth measurement</source>
        <translation>Измерение пропускной способности</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthDrawer.qml" line="293"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthDrawer.qml" line="325"/>
        <source>Ok, start test</source>
        <translation>Ок, начать тест</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthDrawer.qml" line="325"/>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
</context>
<context>
    <name>BandwidthGauge</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthGauge.qml" line="67"/>
        <source>%1 Mbps</source>
        <translation>%1 Mbps</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthGauge.qml" line="67"/>
        <source>- Mbps</source>
        <translation>- Mbps</translation>
    </message>
</context>
<context>
    <name>BandwidthIntroductionPage</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthIntroductionPage.qml" line="24"/>
        <source>Get ready to test your connection</source>
        <translation>Приготовьтесь к проверке подключения</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthIntroductionPage.qml" line="33"/>
        <source>A speed test is required to apply traffic prioritization to your network.</source>
        <translation>Чтобы применить приоритизацию трафика в вашей сети, нужен тест скорости.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthIntroductionPage.qml" line="45"/>
        <source>During the test, your internet may experience temporary instability.</source>
        <translation>Во время теста интернет может временно работать нестабильно.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthIntroductionPage.qml" line="46"/>
        <source>For more accurate results, pause downloads and avoid using other devices on the network.</source>
        <translation>Для более точных результатов приостановите загрузки и не пользуйтесь другими устройствами в сети.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthIntroductionPage.qml" line="47"/>
        <source>This test helps us define the best bandwidth to optimize your connection.</source>
        <translation>Этот тест помогает нам определить оптимальную пропускную способность для вашего подключения.</translation>
    </message>
</context>
<context>
    <name>BandwidthMeasurementPage</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthMeasurementPage.qml" line="79"/>
        <source>Test completed</source>
        <translation>Тест завершён</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthMeasurementPage.qml" line="79"/>
        <source>Testing your connection...</source>
        <translation>Проверка подключения...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthMeasurementPage.qml" line="131"/>
        <source>This is the detected bandwidth for your connection.</source>
        <translation>Это обнаруженная пропускная способность вашего подключения.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthMeasurementPage.qml" line="132"/>
        <source>Please wait while we measure the maximum bandwidth of your connection.</source>
        <translation>Подождите, пока мы измеряем максимальную пропускную способность вашего подключения.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthMeasurementPage.qml" line="149"/>
        <source>Download</source>
        <translation>Скачивание</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthMeasurementPage.qml" line="150"/>
        <source>Upload</source>
        <translation>Отдача</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthMeasurementPage.qml" line="201"/>
        <source>Test failed</source>
        <translation>Тест не удался</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthMeasurementPage.qml" line="210"/>
        <source>It could be a network issue or a temporary error.</source>
        <translation>Возможно, это проблема сети или временная ошибка.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthMeasurementPage.qml" line="222"/>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthMeasurementPage.qml" line="237"/>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthMeasurementPage.qml" line="274"/>
        <source>Primary network</source>
        <translation>Основная сеть</translation>
    </message>
</context>
<context>
    <name>BannerCarousel</name>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/BannerCarousel.qml" line="23"/>
        <source>&lt;b&gt;Enter the arena!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Вперёд на арену!&lt;/b&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/BannerCarousel.qml" line="31"/>
        <source>Join the &lt;b&gt;Quorvel Cup&lt;/b&gt;, our community tournament. &lt;br&gt; Build your team, &lt;b&gt;sign up&lt;/b&gt; and play &lt;br&gt;&lt;br&gt;&lt;b&gt;Quorvel Cup:&lt;/b&gt; play, compete, have fun!</source>
        <translation>Участвуйте в &lt;b&gt;Quorvel Cup&lt;/b&gt; — турнире нашего сообщества. &lt;br&gt; Соберите команду, &lt;b&gt;зарегистрируйтесь&lt;/b&gt; и играйте &lt;br&gt;&lt;br&gt;&lt;b&gt;Quorvel Cup:&lt;/b&gt; играйте, соревнуйтесь, получайте удовольствие!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/BannerCarousel.qml" line="260"/>
        <source>For you</source>
        <translation>Для вас</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/BannerCarousel.qml" line="364"/>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
</context>
<context>
    <name>BlurDialogLoader</name>
    <message>
        <location filename="../qml/quorvel/content/dialogs/BlurDialogLoader.qml" line="10"/>
        <source>Checking for Updates...</source>
        <translation>Проверка обновлений...</translation>
    </message>
</context>
<context>
    <name>CardServerSelection</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection/CardServerSelection.qml" line="95"/>
        <source>Recommended</source>
        <translation>Рекомендуется</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection/CardServerSelection.qml" line="95"/>
        <source>Not Available</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection/CardServerSelection.qml" line="121"/>
        <source>This Game does not have %1 server selection.</source>
        <translation>В этой игре нет выбора сервера «%1».</translation>
    </message>
</context>
<context>
    <name>CardsConnectionDelegate</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/CardsConnectionDelegate.qml" line="19"/>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/CardsConnectionDelegate.qml" line="20"/>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/CardsConnectionDelegate.qml" line="21"/>
        <source>Community Server</source>
        <translation>Сервер сообщества</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/CardsConnectionDelegate.qml" line="91"/>
        <source>Choose another server</source>
        <translation>Выбрать другой сервер</translation>
    </message>
</context>
<context>
    <name>ChipComponent</name>
    <message>
        <location filename="../qml/quorvel/content/components/ChipComponent/ChipComponent.qml" line="11"/>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
</context>
<context>
    <name>ComboboxRoutes</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ComboboxRoutes.qml" line="61"/>
        <source>TCP Protocol</source>
        <translation>Протокол TCP</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ComboboxRoutes.qml" line="61"/>
        <source>UDP Protocol</source>
        <translation>Протокол UDP</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ComboboxRoutes.qml" line="63"/>
        <source>The connection-oriented protocol provides reliable communication with many features.</source>
        <translation>Протокол с установлением соединения обеспечивает надёжную связь и множество функций.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ComboboxRoutes.qml" line="64"/>
        <source>Connectionless real-time transport protocol offers faster communication process but poor reliability.</source>
        <translation>Протокол без установления соединения для передачи в реальном времени работает быстрее, но менее надёжен.</translation>
    </message>
</context>
<context>
    <name>CommunityServers</name>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="20"/>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="21"/>
        <source>Adventure</source>
        <translation>Приключения</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="22"/>
        <source>Arcade</source>
        <translation>Аркада</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="23"/>
        <source>ARPG</source>
        <translation>ARPG</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="24"/>
        <source>Battle Royale</source>
        <translation>Королевская битва</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="25"/>
        <source>Card</source>
        <translation>Карточные</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="26"/>
        <source>Co-Op</source>
        <translation>Кооператив</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="27"/>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="28"/>
        <source>Fight</source>
        <translation>Файтинг</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="29"/>
        <source>Hack and Slash</source>
        <translation>Hack and Slash</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="30"/>
        <source>Horror</source>
        <translation>Хоррор</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="31"/>
        <source>MMORPG</source>
        <translation>MMORPG</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="32"/>
        <source>Moba</source>
        <translation>MOBA</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="33"/>
        <source>Racing</source>
        <translation>Гонки</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="34"/>
        <source>RPG</source>
        <translation>RPG</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="35"/>
        <source>RTS</source>
        <translation>RTS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="36"/>
        <source>Sandbox</source>
        <translation>Песочница</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="37"/>
        <source>Shooter</source>
        <translation>Шутер</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="38"/>
        <source>Simulation</source>
        <translation>Симулятор</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="39"/>
        <source>Soulslike</source>
        <translation>Соулслайк</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="40"/>
        <source>Sport</source>
        <translation>Спорт</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="41"/>
        <source>Strategy</source>
        <translation>Стратегия</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="42"/>
        <source>Survivor</source>
        <translation>Выживание</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="43"/>
        <source>Tower Defense</source>
        <translation>Tower Defense</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="44"/>
        <source>TCG</source>
        <translation>ККИ</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="45"/>
        <source>TPS</source>
        <translation>TPS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="46"/>
        <source>Turn</source>
        <translation>Пошаговые</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="47"/>
        <source>VR</source>
        <translation>VR</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="72"/>
        <source>Community Servers</source>
        <translation>Серверы сообщества</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="108"/>
        <source>Want your server here?</source>
        <translation>Хотите разместить здесь свой сервер?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="178"/>
        <source>No results</source>
        <translation>Нет результатов</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="179"/>
        <source>Nothing matched your search or filters.</source>
        <translation>По вашему запросу или фильтрам ничего не найдено.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="180"/>
        <source>Explore other options. &lt;a href=&quot;#&quot;&gt;View all games&lt;/a&gt;</source>
        <translation>Посмотрите другие варианты. &lt;a href=&quot;#&quot;&gt;Все игры&lt;/a&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="18"/>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="383"/>
        <source>Newest</source>
        <translation>Новые</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="20"/>
        <source>Recent</source>
        <translation>Недавние</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="22"/>
        <source>Favorites</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="24"/>
        <source>A-Z</source>
        <translation>А–Я</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="26"/>
        <source>Z-A</source>
        <translation>Я–А</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="49"/>
        <source>Explore and play</source>
        <translation>Исследуйте и играйте</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="73"/>
        <source>Play on the best community servers with free Quorvel optimization, ensuring better network performance for private games.</source>
        <translation>Играйте на лучших серверах сообщества с бесплатной оптимизацией Quorvel для более стабильной сети в приватных играх.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="89"/>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="168"/>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="323"/>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="357"/>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServerCard.qml" line="302"/>
        <source>Official website</source>
        <translation>Официальный сайт</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServerCard.qml" line="353"/>
        <source>Optimize server</source>
        <translation>Оптимизировать сервер</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServerCard.qml" line="393"/>
        <source>Configure</source>
        <translation>Настроить</translation>
    </message>
</context>
<context>
    <name>CommunityServersFilterBar</name>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="228"/>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="249"/>
        <source>Region</source>
        <translation>Регион</translation>
    </message>
</context>
<context>
    <name>ConnectionBar</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/ConnectionBar.qml" line="87"/>
        <source>Connections</source>
        <translation>Подключения</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/ConnectionBar.qml" line="110"/>
        <source>Go to Connections</source>
        <translation>К подключениям</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/ConnectionBar.qml" line="205"/>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
</context>
<context>
    <name>ConnectionDetails</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="25"/>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="126"/>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="31"/>
        <source>%1 connection details</source>
        <translation>Подробности подключения: %1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="69"/>
        <source>General status</source>
        <translation>Общее состояние</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="72"/>
        <source>Quorvel server</source>
        <translation>Сервер Quorvel</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="75"/>
        <source>Game server</source>
        <translation>Игровой сервер</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="78"/>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="81"/>
        <source>Protocol / Port</source>
        <translation>Протокол / порт</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="92"/>
        <source>Ping</source>
        <translation>Пинг</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="95"/>
        <source>Last ping</source>
        <translation>Последний пинг</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="98"/>
        <source>Average ping</source>
        <translation>Средний пинг</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="101"/>
        <source>Higher ping</source>
        <translation>Макс. пинг</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="104"/>
        <source>Lower ping</source>
        <translation>Мин. пинг</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="113"/>
        <source>Data connection</source>
        <translation>Передача данных</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="116"/>
        <source>Bytes sent</source>
        <translation>Отправлено байт</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="119"/>
        <source>Bytes received</source>
        <translation>Получено байт</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="123"/>
        <source>Jitter</source>
        <translation>Джиттер</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="128"/>
        <source>Packet loss</source>
        <translation>Потеря пакетов</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="159"/>
        <source>Ping chart</source>
        <translation>График пинга</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="166"/>
        <source>Route details</source>
        <translation>Подробности маршрута</translation>
    </message>
    <message>
        <location filename="../models/connection_details.cpp" line="141"/>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
</context>
<context>
    <name>ConnectionPage</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/ConnectionPage.qml" line="11"/>
        <source>Connections</source>
        <translation>Подключения</translation>
    </message>
</context>
<context>
    <name>ConnectionsClosed</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="35"/>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="92"/>
        <source>Application</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="92"/>
        <source>Quorvel Server</source>
        <translation>Сервер Quorvel</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="92"/>
        <source>Game Server</source>
        <translation>Игровой сервер</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="92"/>
        <source>Protocol</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="92"/>
        <source>Sent</source>
        <translation>Отправлено</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="93"/>
        <source>Received</source>
        <translation>Получено</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="93"/>
        <source>Ping</source>
        <translation>Пинг</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="93"/>
        <source>Details</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="406"/>
        <source>Multi internet inactive</source>
        <translation>Мульти-интернет неактивен</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="406"/>
        <source>Multi internet enabled</source>
        <translation>Мульти-интернет включён</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="408"/>
        <source>Needs attention. Only one interface with active service; Multi Internet is currently inactive. You need 2+ interfaces.</source>
        <translation>Требуется внимание. Только один интерфейс с активным подключением: Мульти-интернет сейчас неактивен. Нужно не менее 2 интерфейсов.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="409"/>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Мы используем несколько подключений одновременно, чтобы оптимизировать ваши приложения и избежать обрывов в ваших сессиях.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="460"/>
        <source>Connection details</source>
        <translation>Подробности подключения</translation>
    </message>
</context>
<context>
    <name>ConnectionsModel</name>
    <message>
        <location filename="../models/connections_model.cpp" line="331"/>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
</context>
<context>
    <name>ConnectionsState</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsState.qml" line="26"/>
        <source>No active connections</source>
        <translation>Нет активных подключений</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsState.qml" line="27"/>
        <source>Optimize for better performance. Data will appear.</source>
        <translation>Оптимизируйте подключение для лучшей производительности — здесь появятся данные.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsState.qml" line="28"/>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</source>
        <translation>Нужна помощь? &lt;a href=&quot;#&quot;&gt; Обучение &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ContinentSection</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSection.qml" line="152"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSection.qml" line="163"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSection.qml" line="184"/>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSection.qml" line="228"/>
        <source>Server unresponsive</source>
        <translation>Сервер не отвечает</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSection.qml" line="235"/>
        <source>Server communication unavailable for this region</source>
        <translation>Связь с серверами этого региона недоступна</translation>
    </message>
</context>
<context>
    <name>ContinentSelection</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml" line="115"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml" line="182"/>
        <source>Where do you want to check the ping?</source>
        <translation>Где проверить пинг?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml" line="183"/>
        <source>Select which game and server to analyze. Uncheck any you don&apos;t need, or keep all selected to check all available servers.</source>
        <translation>Выберите игру и серверы для анализа. Снимите отметки с ненужных или оставьте все, чтобы проверить все доступные серверы.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml" line="210"/>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message numerus="yes">
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml" line="279"/>
        <source>%n available server region(s)</source>
        <translation>
            <numerusform>%n доступный регион серверов</numerusform>
            <numerusform>%n доступных региона серверов</numerusform>
            <numerusform>%n доступных регионов серверов</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml" line="309"/>
        <source>Change game</source>
        <translation>Сменить игру</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml" line="371"/>
        <source>Server region</source>
        <translation>Регион сервера</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml" line="393"/>
        <source>Server locations</source>
        <translation>Расположение серверов</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml" line="554"/>
        <source>Ping measurement unavailable</source>
        <translation>Измерение пинга недоступно</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml" line="555"/>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>Возможно, это проблема сервера или временная ошибка. Повторите попытку позже.</translation>
    </message>
</context>
<context>
    <name>CustomComboboxPingChart</name>
    <message>
        <location filename="../qml/quorvel/content/components/RttChart/CustomComboboxPingChart.qml" line="23"/>
        <source>1 min</source>
        <translation>1 мин</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/RttChart/CustomComboboxPingChart.qml" line="27"/>
        <source>5 min</source>
        <translation>5 мин</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/RttChart/CustomComboboxPingChart.qml" line="31"/>
        <source>15 min</source>
        <translation>15 мин</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/RttChart/CustomComboboxPingChart.qml" line="35"/>
        <source>30 min</source>
        <translation>30 мин</translation>
    </message>
</context>
<context>
    <name>CustomComboboxServerProtocol</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/CustomComboboxServerProtocol.qml" line="35"/>
        <source>Server Protocol</source>
        <translation>Протокол сервера</translation>
    </message>
</context>
<context>
    <name>CustomLegend</name>
    <message>
        <location filename="../qml/quorvel/content/components/RttChart/CustomLegend.qml" line="25"/>
        <source>Actual ping</source>
        <translation>Текущий пинг</translation>
    </message>
</context>
<context>
    <name>DNSOptimizerTab</name>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="21"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="202"/>
        <source>Good</source>
        <translation>Хорошо</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="22"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="203"/>
        <source>Fair</source>
        <translation>Средне</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="23"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="204"/>
        <source>Poor</source>
        <translation>Плохо</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="24"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="67"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="205"/>
        <source>Unresponsive</source>
        <translation>Нет ответа</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="25"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="63"/>
        <source>Not measured</source>
        <translation>Не измерено</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="30"/>
        <source>This DNS entry refers to the local/system DNS and may be cached, so its response time cannot be reliably measured.</source>
        <translation>Эта запись DNS относится к локальному/системному DNS и может кэшироваться, поэтому её время отклика нельзя надёжно измерить.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="68"/>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="90"/>
        <source>Default system DNS applied!</source>
        <translation>Применён системный DNS по умолчанию!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="91"/>
        <source>Your DNS settings have been reset to the system default.</source>
        <translation>Настройки DNS сброшены на системные по умолчанию.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="92"/>
        <source>Refreshing DNS list...</source>
        <translation>Обновление списка DNS...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="92"/>
        <source>Testing all DNS servers and updating their ranks.</source>
        <translation>Проверяем все DNS-серверы и обновляем их рейтинг.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="94"/>
        <source>Fastest DNS applied!</source>
        <translation>Применён самый быстрый DNS!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="95"/>
        <source>Your connection is now using the fastest DNS server available.</source>
        <translation>Теперь ваше подключение использует самый быстрый из доступных DNS-серверов.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="96"/>
        <source>DNS applied!</source>
        <translation>DNS применён!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="96"/>
        <source>Your connection is now using the selected DNS server.</source>
        <translation>Теперь ваше подключение использует выбранный DNS-сервер.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="98"/>
        <source>Something went wrong!</source>
        <translation>Что-то пошло не так!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="99"/>
        <source>Unable to apply the DNS server. Please try again or contact support.</source>
        <translation>Не удалось применить DNS-сервер. Повторите попытку или обратитесь в поддержку.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="180"/>
        <source>Rank DNS servers</source>
        <translation>Рейтинг DNS-серверов</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="199"/>
        <source>DNS response time</source>
        <translation>Время отклика DNS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="200"/>
        <source>An efficient DNS speeds up address resolution, leading to faster and more stable connections.</source>
        <translation>Эффективный DNS ускоряет разрешение адресов, делая подключение быстрее и стабильнее.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="202"/>
        <source>≤ 50 ms</source>
        <translation>≤ 50 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="203"/>
        <source>51–100 ms</source>
        <translation>51–100 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="204"/>
        <source>101–200 ms</source>
        <translation>101–200 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="205"/>
        <source>&gt; 200 ms or no reply</source>
        <translation>&gt; 200 ms или нет ответа</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="219"/>
        <source>Updated at %1</source>
        <translation>Обновлено: %1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="261"/>
        <source>Run test again</source>
        <translation>Повторить тест</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="285"/>
        <source>Update DNS analyses</source>
        <translation>Обновить анализ DNS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="304"/>
        <source>Reset system default</source>
        <translation>Вернуть системный</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="370"/>
        <source>Testing DNS servers</source>
        <translation>Проверка DNS-серверов</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="379"/>
        <source>This will only take a few seconds...</source>
        <translation>Это займёт всего несколько секунд...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="405"/>
        <source>Unable to complete the DNS test.</source>
        <translation>Не удалось завершить тест DNS.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="406"/>
        <source>Something interrupted the automatic analysis.</source>
        <translation>Автоматический анализ был прерван.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="407"/>
        <source>&lt;a href=&apos;#&apos;&gt;Try again&lt;/a&gt; or come back later.</source>
        <translation>&lt;a href=&apos;#&apos;&gt;Повторите попытку&lt;/a&gt; или вернитесь позже.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="432"/>
        <source>DNS Optimizer needs systemd-resolved</source>
        <translation>Для оптимизатора DNS нужен systemd-resolved</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="433"/>
        <source>DNS Optimizer is not supported on IPv6-only networks</source>
        <translation>Оптимизатор DNS не поддерживается в сетях только с IPv6</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="435"/>
        <source>Start the systemd-resolved service to use it.</source>
        <translation>Запустите службу systemd-resolved, чтобы им пользоваться.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="436"/>
        <source>Connect or configure your network to use IPv4 to enable it.</source>
        <translation>Чтобы включить его, подключитесь к сети с IPv4 или настройте её.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="547"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="774"/>
        <source>Current</source>
        <translation>Текущий</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="578"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="805"/>
        <source>Fastest</source>
        <translation>Самый быстрый</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="594"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="820"/>
        <source>Avg. response</source>
        <translation>Ср. отклик</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="890"/>
        <source>Choose fastest</source>
        <translation>Выбрать самый быстрый</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="890"/>
        <source>Choose</source>
        <translation>Выбрать</translation>
    </message>
</context>
<context>
    <name>DefaultSettingsDelegate</name>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="112"/>
        <source>Language not available</source>
        <translation>Язык недоступен</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="117"/>
        <source>Language changed</source>
        <translation>Язык изменён</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="138"/>
        <source>Restarting Proxy</source>
        <translation>Перезапуск прокси</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="222"/>
        <source>Clear Exceptions</source>
        <translation>Очистить исключения</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="223"/>
        <source>Reset Settings</source>
        <translation>Сбросить настройки</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="225"/>
        <source> Are you sure you want to clear those exceptions? </source>
        <translation> Вы уверены, что хотите очистить эти исключения? </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="226"/>
        <source>Are you sure you want to reset the settings?</source>
        <translation>Вы уверены, что хотите сбросить настройки?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="227"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="228"/>
        <source>Confirm</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="275"/>
        <source>Interface Language</source>
        <translation>Язык интерфейса</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="329"/>
        <source>Window Size</source>
        <translation>Размер окна</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="351"/>
        <source>Max. (1440 x 810)</source>
        <translation>Макс. (1440 x 810)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="355"/>
        <source>Min. (1080 x 607)</source>
        <translation>Мин. (1080 x 607)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="376"/>
        <source>Window Size changed</source>
        <translation>Размер окна изменён</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="481"/>
        <source>Automatic (Recommended)</source>
        <translation>Автоматически (рекомендуется)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="484"/>
        <source>TUN pair</source>
        <translation>пара TUN</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="487"/>
        <source>Netfilter</source>
        <translation>Netfilter</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="535"/>
        <source>Select a key</source>
        <translation>Выберите клавишу</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="584"/>
        <source>You will have to restart your computer</source>
        <translation>Потребуется перезагрузить компьютер</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="585"/>
        <source>Functionality unavailable</source>
        <translation>Функция недоступна</translation>
    </message>
</context>
<context>
    <name>DescriptionLeftOnboarding</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/DescriptionLeftOnboarding.qml" line="16"/>
        <source>Get to know</source>
        <translation>Знакомство</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/DescriptionLeftOnboarding.qml" line="16"/>
        <source>Scanner</source>
        <translation>Сканер</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/DescriptionLeftOnboarding.qml" line="16"/>
        <source>Real-time</source>
        <translation>Реальное время</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/DescriptionLeftOnboarding.qml" line="16"/>
        <source>Ping check</source>
        <translation>Проверка пинга</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/DescriptionLeftOnboarding.qml" line="32"/>
        <source>Discover the Network Analyzer</source>
        <translation>Знакомьтесь: анализатор сети</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/DescriptionLeftOnboarding.qml" line="104"/>
        <source>Don&apos;t show again</source>
        <translation>Больше не показывать</translation>
    </message>
</context>
<context>
    <name>DetailsPopup</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/DetailsPopup.qml" line="38"/>
        <source>What is it?</source>
        <translation>Что это?</translation>
    </message>
</context>
<context>
    <name>DiagnosticServer</name>
    <message>
        <location filename="../ping/diagnostic_server.cpp" line="200"/>
        <source>Cannot resolve %1: %2</source>
        <translation>Не удаётся разрешить %1: %2</translation>
    </message>
    <message>
        <location filename="../ping/diagnostic_server.cpp" line="207"/>
        <source>No IP found for %1</source>
        <translation>Не найден IP-адрес для %1</translation>
    </message>
    <message>
        <location filename="../ping/diagnostic_server.cpp" line="229"/>
        <source>Gateway: %1</source>
        <translation>Шлюз: %1</translation>
    </message>
    <message>
        <location filename="../ping/diagnostic_server.cpp" line="239"/>
        <source>Cannot find gateway: %1</source>
        <translation>Не удаётся найти шлюз: %1</translation>
    </message>
    <message>
        <location filename="../ping/diagnostic_server.cpp" line="312"/>
        <source>Spike detected (%1 ms)</source>
        <translation>Обнаружен скачок (%1 ms)</translation>
    </message>
    <message>
        <location filename="../ping/diagnostic_server.cpp" line="335"/>
        <source>Packet loss detected</source>
        <translation>Обнаружена потеря пакетов</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Diagnostics.qml" line="28"/>
        <source>Internet</source>
        <translation>Интернет</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Diagnostics.qml" line="34"/>
        <source>Gateway</source>
        <translation>Шлюз</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Diagnostics.qml" line="40"/>
        <source>Amazon AWS</source>
        <translation>Amazon AWS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Diagnostics.qml" line="72"/>
        <source>Network Analyzer</source>
        <translation>Анализатор сети</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Diagnostics.qml" line="271"/>
        <source>Export result</source>
        <translation>Экспорт результата</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Diagnostics.qml" line="365"/>
        <source>How it works</source>
        <translation>Как это работает</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Diagnostics.qml" line="409"/>
        <source>Scanner</source>
        <translation>Сканер</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Diagnostics.qml" line="409"/>
        <source>Real-time monitoring</source>
        <translation>Мониторинг в реальном времени</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Diagnostics.qml" line="409"/>
        <source>Ping for games</source>
        <translation>Пинг для игр</translation>
    </message>
    <message>
        <location filename="../diagnostics/diagnostics.cpp" line="23"/>
        <source>Diagnostics connection error</source>
        <translation>Ошибка подключения к диагностике</translation>
    </message>
    <message>
        <location filename="../diagnostics/diagnostics.cpp" line="35"/>
        <source>Diagnostics server error</source>
        <translation>Ошибка сервера диагностики</translation>
    </message>
    <message>
        <location filename="../diagnostics/diagnostics.cpp" line="70"/>
        <source>&quot;%1&quot; is not a port number (1 to 65535)</source>
        <translation>«%1» — это не номер порта (от 1 до 65535)</translation>
    </message>
    <message>
        <location filename="../diagnostics/diagnostics.cpp" line="76"/>
        <source>Connecting...</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <location filename="../diagnostics/diagnostics.cpp" line="77"/>
        <source>Connecting to the diagnostics server...</source>
        <translation>Подключение к серверу диагностики...</translation>
    </message>
</context>
<context>
    <name>Diagram</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/Diagram/Diagram.qml" line="49"/>
        <source>Destination</source>
        <translation>Назначение</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/Diagram/Diagram.qml" line="51"/>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
</context>
<context>
    <name>DiagramPage</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/DiagramPage.qml" line="21"/>
        <source>Estimated ping (%1)</source>
        <translation>Ожидаемый пинг (%1)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/DiagramPage.qml" line="23"/>
        <source>Estimated ping</source>
        <translation>Ожидаемый пинг</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/DiagramPage.qml" line="48"/>
        <source>Diagram updated successfully.</source>
        <translation>Схема обновлена.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/DiagramPage.qml" line="50"/>
        <source>Diagram update failed. Try again</source>
        <translation>Не удалось обновить схему. Попробуйте ещё раз</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/DiagramPage.qml" line="80"/>
        <source>Game route diagram</source>
        <translation>Схема игрового маршрута</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/DiagramPage.qml" line="134"/>
        <source>Refresh diagram</source>
        <translation>Обновить схему</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/DiagramPage.qml" line="216"/>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
</context>
<context>
    <name>DiagramShape</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/DiagramShape.qml" line="155"/>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/DiagramShape.qml" line="189"/>
        <source>Destination</source>
        <translation>Назначение</translation>
    </message>
</context>
<context>
    <name>DiagramShapeRelayBox</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/DiagramShapeParts/DiagramShapeRelayBox.qml" line="53"/>
        <source>Quorvel Server</source>
        <translation>Сервер Quorvel</translation>
    </message>
</context>
<context>
    <name>DisconnectionWarningLoader</name>
    <message>
        <location filename="../qml/quorvel/content/dialogs/DisconnectionWarningLoader.qml" line="40"/>
        <source>Turn off optimization for [%1]</source>
        <translation>Отключить оптимизацию для [%1]</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/DisconnectionWarningLoader.qml" line="41"/>
        <source>This connection will be stopped. To optimize it again, you’ll need to turn the toggle back on.</source>
        <translation>Это подключение будет остановлено. Чтобы снова его оптимизировать, нужно будет включить переключатель.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/DisconnectionWarningLoader.qml" line="42"/>
        <source>Do you want to continue?</source>
        <translation>Продолжить?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/DisconnectionWarningLoader.qml" line="43"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/DisconnectionWarningLoader.qml" line="44"/>
        <source>Yes, turn off</source>
        <translation>Да, отключить</translation>
    </message>
</context>
<context>
    <name>DynamicCarousel</name>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/DynamicCarousel.qml" line="174"/>
        <source>Play</source>
        <translation>Играть</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/Error.qml" line="40"/>
        <source>An error occurred while loading</source>
        <translation>При загрузке произошла ошибка</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/Error.qml" line="64"/>
        <source>Try again</source>
        <translation>Попробовать снова</translation>
    </message>
</context>
<context>
    <name>Exceptions</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="50"/>
        <source>Add exception</source>
        <translation>Добавить исключение</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="69"/>
        <source>Choose apps to bypass speed limits</source>
        <translation>Выберите приложения, которые обходят ограничения скорости</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="102"/>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="148"/>
        <source>Add app</source>
        <translation>Добавить приложение</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="182"/>
        <source>Programs (*)</source>
        <translation>Программы (*)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="215"/>
        <source>No exceptions added</source>
        <translation>Исключения не добавлены</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="216"/>
        <source>Add apps to bypass speed restrictions. Data will appear.</source>
        <translation>Добавьте приложения, которые обходят ограничения скорости, — здесь появятся данные.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="217"/>
        <source>Unrestricted downloads? &lt;a href=&quot;#&quot;&gt; Add App &lt;/a&gt;</source>
        <translation>Скачивание без ограничений? &lt;a href=&quot;#&quot;&gt; Добавить приложение &lt;/a&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="241"/>
        <source>Application</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="241"/>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="241"/>
        <source>Local</source>
        <translation>Расположение</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="391"/>
        <source>Clear Exceptions</source>
        <translation>Очистить исключения</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="392"/>
        <source>Are you sure you want to clear all exceptions?</source>
        <translation>Вы уверены, что хотите удалить все исключения?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="393"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="394"/>
        <source>Confirm</source>
        <translation>Подтвердить</translation>
    </message>
</context>
<context>
    <name>FTUEStartModal</name>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUEStartModal.qml" line="123"/>
        <source>Learn how to set up a game.</source>
        <translation>Узнайте, как настроить игру.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUEStartModal.qml" line="142"/>
        <source>This is a route configuration simulation. After completing the tutorial, follow the instructions to set up your game.</source>
        <translation>Это симуляция настройки маршрута. После обучения следуйте инструкциям, чтобы настроить свою игру.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUEStartModal.qml" line="174"/>
        <source>Skip tutorial</source>
        <translation>Пропустить обучение</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUEStartModal.qml" line="215"/>
        <source>Start</source>
        <translation>Начать</translation>
    </message>
</context>
<context>
    <name>FTUEStepDialog</name>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUEStepDialog.qml" line="186"/>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUEStepDialog.qml" line="240"/>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUEStepDialog.qml" line="266"/>
        <source>Conclude</source>
        <translation>Завершить</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUEStepDialog.qml" line="279"/>
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUEStepDialog.qml" line="284"/>
        <source>Continue later</source>
        <translation>Продолжить позже</translation>
    </message>
</context>
<context>
    <name>FTUESteps</name>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="13"/>
        <source>Manage your optimized connections</source>
        <translation>Управляйте оптимизированными подключениями</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="14"/>
        <source>Quickly access the connection settings for each optimized game. Add or remove applications, and enable or disable optimizations.</source>
        <translation>Быстрый доступ к настройкам подключения каждой оптимизированной игры. Добавляйте и удаляйте приложения, включайте и отключайте оптимизацию.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="21"/>
        <source>Choose the game or app to optimize</source>
        <translation>Выберите игру или приложение для оптимизации</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="22"/>
        <source>When you click to add a connection, you will be redirected to our library. Use the search or filters to quickly find the application you want to optimize.</source>
        <translation>Когда вы добавляете подключение, откроется наша библиотека. Используйте поиск или фильтры, чтобы быстро найти нужное приложение.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="28"/>
        <source>Select a region or server</source>
        <translation>Выберите регион или сервер</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="29"/>
        <source>This rule defines the Quorvel routes used between you and the game server. Choose between automatic mode (recommended) or manual mode.</source>
        <translation>Это правило определяет, какие маршруты Quorvel используются между вами и игровым сервером. Выберите автоматический режим (рекомендуется) или ручной.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="35"/>
        <source>Select a route</source>
        <translation>Выберите маршрут</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="36"/>
        <source>In automatic mode, simply select your region, and we&apos;ll find the best server for you. In manual mode, first choose a region, then select a server. To help you decide, the ping for each server is displayed.</source>
        <translation>В автоматическом режиме просто выберите регион, а мы найдём для вас лучший сервер. В ручном режиме сначала выберите регион, затем сервер. Чтобы было проще решить, для каждого сервера показан пинг.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="43"/>
        <source>What are advanced settings?</source>
        <translation>Что такое расширенные настройки?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="44"/>
        <source>Recommended for users with network expertise, these options allow you to customize your connection by adjusting route prioritization by country, enabling IPv6 support, and configuring protocols. Otherwise, the default settings ensure optimal performance.</source>
        <translation>Эти параметры рекомендуются пользователям, разбирающимся в сетях: они позволяют настроить подключение — приоритет маршрутов по странам, поддержку IPv6 и протоколы. В остальных случаях настройки по умолчанию обеспечивают оптимальную производительность.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="51"/>
        <source>Update Quorvel routes if needed</source>
        <translation>Обновите маршруты Quorvel при необходимости</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="52"/>
        <source>Here, you can update all routes again. The same analysis and loading process performed after login will be repeated.</source>
        <translation>Здесь можно заново обновить все маршруты. Будет повторён тот же анализ и процесс загрузки, что и после входа.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="59"/>
        <source>Ready to optimize</source>
        <translation>Всё готово к оптимизации</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="60"/>
        <source>After selecting the application and route, click &quot;Apply Routes&quot; to optimize your connection. Now, just start your game and enjoy!</source>
        <translation>Выбрав приложение и маршрут, нажмите «Применить маршруты», чтобы оптимизировать подключение. Теперь просто запустите игру и наслаждайтесь!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="67"/>
        <source>If you want to stop optimization</source>
        <translation>Если хотите остановить оптимизацию</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="68"/>
        <source>You can disable the connection anytime using this button or the connection card in Home and Connections. When disabled, your connection to the game servers will revert to your internet provider’s default settings.</source>
        <translation>Вы можете отключить подключение в любой момент этой кнопкой или с помощью карточки подключения на вкладках «Главная» и «Подключения». После отключения подключение к игровым серверам вернётся к стандартным настройкам вашего провайдера.</translation>
    </message>
</context>
<context>
    <name>FTUETooltip</name>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUETooltip.qml" line="189"/>
        <source>Learn how to configure a route</source>
        <translation>Узнайте, как настроить маршрут</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUETooltip.qml" line="198"/>
        <source>Start step by step</source>
        <translation>Начать пошагово</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUETooltip.qml" line="228"/>
        <source>You haven&apos;t finished the tutorial yet</source>
        <translation>Вы ещё не завершили обучение</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUETooltip.qml" line="292"/>
        <source>Continue tutorial</source>
        <translation>Продолжить обучение</translation>
    </message>
</context>
<context>
    <name>FpsBoostController</name>
    <message>
        <location filename="../pcboost/fps_boost_controller.cpp" line="654"/>
        <source>Energy Efficient Ethernet (EEE) reduce power consumption during periods of low data activity, but leads to performance impact. But to disable EEE now, network adapters must be restarted and Internet-connections must be interrupted.</source>
        <translation>Energy Efficient Ethernet (EEE) снижает энергопотребление в периоды низкой сетевой активности, но ухудшает производительность. Однако чтобы отключить EEE сейчас, нужно перезапустить сетевые адаптеры и прервать интернет-подключения.</translation>
    </message>
    <message>
        <location filename="../pcboost/fps_boost_controller.cpp" line="660"/>
        <source>Disable EEE and restart network adapters now?</source>
        <translation>Отключить EEE и перезапустить сетевые адаптеры сейчас?</translation>
    </message>
</context>
<context>
    <name>GamePage</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="29"/>
        <source>Choose a region or server</source>
        <translation>Выберите регион или сервер</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="66"/>
        <source>Settings reset successfully.</source>
        <translation>Настройки сброшены.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="79"/>
        <source>Overlay enabled!</source>
        <translation>Оверлей включён!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="79"/>
        <source>Open the game and view the data.</source>
        <translation>Откройте игру, чтобы увидеть данные.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="121"/>
        <source>Routes could not be disabled.</source>
        <translation>Не удалось отключить маршруты.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="125"/>
        <source>Routes disabled successfully.</source>
        <translation>Маршруты отключены.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="177"/>
        <source>Reset settings</source>
        <translation>Сбросить настройки</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="230"/>
        <source>Apply routes</source>
        <translation>Применить маршруты</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="298"/>
        <source>Choose a region or server first.</source>
        <translation>Сначала выберите регион или сервер.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="317"/>
        <source>Activate in-game overlay</source>
        <translation>Включить внутриигровой оверлей</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="318"/>
        <source>To enable this feature, we will need to change some settings for you.</source>
        <translation>Чтобы включить эту функцию, нам нужно изменить некоторые настройки.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="319"/>
        <source>This can include:&lt;br&gt; • Turning on &quot;Hardware data monitoring&quot; in &lt;i&gt;General Settings&lt;/i&gt;; and/or&lt;br&gt; • Turn off the &quot;Turn off Windows Performance Counters&quot; setting in &lt;i&gt;System Tweaks&lt;/i&gt;.&lt;br&gt;&lt;br&gt; Otherwise the overlay won&apos;t work.</source>
        <translation>Это может включать:&lt;br&gt; • включение «Мониторинга оборудования» в &lt;i&gt;Общих настройках&lt;/i&gt;; и/или&lt;br&gt; • отключение параметра «Отключить счётчики производительности Windows» в &lt;i&gt;Системных твиках&lt;/i&gt;.&lt;br&gt;&lt;br&gt; Иначе оверлей не будет работать.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="320"/>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="360"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="321"/>
        <source>Restart PC to apply changes</source>
        <translation>Перезагрузите ПК, чтобы применить изменения</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="322"/>
        <source>Apply changes</source>
        <translation>Применить изменения</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="357"/>
        <source>Reset app settings</source>
        <translation>Сбросить настройки приложения</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="358"/>
        <source>This will reset the route settings for this application, clearing any applied routes and advanced configurations.</source>
        <translation>Настройки маршрутов для этого приложения будут сброшены: все применённые маршруты и расширенные параметры будут удалены.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="359"/>
        <source>Do you want to continue? </source>
        <translation>Продолжить? </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="361"/>
        <source>Yes, reset</source>
        <translation>Да, сбросить</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="439"/>
        <source>Successfully optimized routes.</source>
        <translation>Маршруты оптимизированы.</translation>
    </message>
</context>
<context>
    <name>GamePageBody</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageBody.qml" line="64"/>
        <source>Server unavailable</source>
        <translation>Сервер недоступен</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageBody.qml" line="65"/>
        <source>Looks like this selected server is taking a break.</source>
        <translation>Похоже, выбранный сервер решил взять перерыв.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageBody.qml" line="66"/>
        <source>Pick another one to keep gaming smooth. &lt;a href=&quot;#&quot;&gt;Change server&lt;/a&gt;</source>
        <translation>Выберите другой, чтобы игра шла гладко. &lt;a href=&quot;#&quot;&gt;Сменить сервер&lt;/a&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageBody.qml" line="78"/>
        <source>No game route yet</source>
        <translation>Игрового маршрута пока нет</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageBody.qml" line="79"/>
        <source>Select route to improve gameplay. Diagram will appear.</source>
        <translation>Выберите маршрут, чтобы улучшить игру, — здесь появится схема.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageBody.qml" line="80"/>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt;Tutorial&lt;/a&gt;</source>
        <translation>Нужна помощь? &lt;a href=&quot;#&quot;&gt;Обучение&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>GamePageController</name>
    <message>
        <location filename="../controllers/game_page_regions.cpp" line="24"/>
        <source>All regions</source>
        <translation>Все регионы</translation>
    </message>
    <message>
        <location filename="../controllers/game_page_regions.cpp" line="25"/>
        <source>Africa</source>
        <translation>Африка</translation>
    </message>
    <message>
        <location filename="../controllers/game_page_regions.cpp" line="26"/>
        <source>Asia</source>
        <translation>Азия</translation>
    </message>
    <message>
        <location filename="../controllers/game_page_regions.cpp" line="27"/>
        <source>North America</source>
        <translation>Северная Америка</translation>
    </message>
    <message>
        <location filename="../controllers/game_page_regions.cpp" line="28"/>
        <source>South America</source>
        <translation>Южная Америка</translation>
    </message>
    <message>
        <location filename="../controllers/game_page_regions.cpp" line="29"/>
        <source>Europe</source>
        <translation>Европа</translation>
    </message>
    <message>
        <location filename="../controllers/game_page_regions.cpp" line="30"/>
        <source>Oceania</source>
        <translation>Океания</translation>
    </message>
</context>
<context>
    <name>GamePageNetworkInterfacesModel</name>
    <message>
        <location filename="../models/game_page_network_interfaces_model.cpp" line="34"/>
        <source>All</source>
        <translation>Все</translation>
    </message>
</context>
<context>
    <name>GamePageRouteBar</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageRouteBar.qml" line="99"/>
        <source>Community</source>
        <translation>Сообщество</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageRouteBar.qml" line="99"/>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageRouteBar.qml" line="129"/>
        <source>Choose another server</source>
        <translation>Выбрать другой сервер</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageRouteBar.qml" line="158"/>
        <source>Redirect login</source>
        <translation>Перенаправлять вход</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageRouteBar.qml" line="215"/>
        <source>Re-optimize</source>
        <translation>Переоптимизировать</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageRouteBar.qml" line="282"/>
        <source>Advanced settings</source>
        <translation>Расширенные настройки</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageRouteBar.qml" line="297"/>
        <source>Re-optimize all routes</source>
        <translation>Переоптимизировать все маршруты</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageRouteBar.qml" line="298"/>
        <source>Do you really want to optimize all routes again? This action may take a few seconds.</source>
        <translation>Вы действительно хотите заново оптимизировать все маршруты? Это может занять несколько секунд.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageRouteBar.qml" line="299"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageRouteBar.qml" line="300"/>
        <source>Yes, re-optimize</source>
        <translation>Да, переоптимизировать</translation>
    </message>
</context>
<context>
    <name>GamePageStatusLine</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageStatusLine.qml" line="26"/>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageStatusLine.qml" line="49"/>
        <source>Choose the continent or region closest to the game server for best performance.</source>
        <translation>Для лучшей производительности выберите континент или регион, ближайший к игровому серверу.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageStatusLine.qml" line="78"/>
        <source>Overlay</source>
        <translation>Оверлей</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageStatusLine.qml" line="101"/>
        <source>Beta</source>
        <translation>Бета</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageStatusLine.qml" line="128"/>
        <source>Show connection and hardware performance data</source>
        <translation>Показывать данные подключения и оборудования</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageStatusLine.qml" line="129"/>
        <source>Activate the Game overlay to display real-time ping and hardware performance stats directly on your screen while gaming. Keep track of your connection speed and system usage without leaving the game.</source>
        <translation>Включите игровой оверлей, чтобы видеть пинг и показатели оборудования в реальном времени прямо на экране во время игры. Следите за скоростью подключения и нагрузкой на систему, не выходя из игры.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageStatusLine.qml" line="180"/>
        <source>Paused</source>
        <translation>Приостановлено</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageStatusLine.qml" line="237"/>
        <source>Disables the optimization setting. May cause disconnection.</source>
        <translation>Отключает оптимизацию. Возможен разрыв подключения.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageStatusLine.qml" line="238"/>
        <source>Server unavailable</source>
        <translation>Сервер недоступен</translation>
    </message>
</context>
<context>
    <name>GameTile</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/GameTile.qml" line="216"/>
        <source>Disable %1</source>
        <translation>Отключить %1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/GameTile.qml" line="244"/>
        <source>Configure</source>
        <translation>Настроить</translation>
    </message>
</context>
<context>
    <name>GamesLibrary</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/GamesLibrary.qml" line="26"/>
        <source>Library</source>
        <translation>Библиотека</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/GamesLibrary.qml" line="58"/>
        <source>Request game</source>
        <translation>Запросить игру</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/GamesLibrary.qml" line="138"/>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/GamesLibrary.qml" line="195"/>
        <source>No results</source>
        <translation>Нет результатов</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/GamesLibrary.qml" line="197"/>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>Не удалось найти «%1».</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/GamesLibrary.qml" line="199"/>
        <source>Did not find what you wanted? &lt;a href=&quot;#&quot;&gt; Request Game &lt;/a&gt;</source>
        <translation>Не нашли нужное? &lt;a href=&quot;#&quot;&gt; Запросить игру &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>GamesRepeaterComponent</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="97"/>
        <source>Library</source>
        <translation>Библиотека</translation>
    </message>
    <message numerus="yes">
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="109"/>
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n результат</numerusform>
            <numerusform>%n результата</numerusform>
            <numerusform>%n результатов</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="151"/>
        <source>Search for a game</source>
        <translation>Поиск игры</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="322"/>
        <source>No results</source>
        <translation>Нет результатов</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="323"/>
        <source>We could not find &quot;%1&quot;. The game may not be available for ping measurement right now.</source>
        <translation>Не удалось найти «%1». Возможно, эта игра сейчас недоступна для измерения пинга.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="333"/>
        <source>Nothing in this category</source>
        <translation>В этой категории ничего нет</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="334"/>
        <source>No program of the category &quot;%1&quot; can have its ping measured yet. Choose another category.</source>
        <translation>Ни для одной программы категории «%1» пинг пока не измеряется. Выберите другую категорию.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="345"/>
        <source>Ping measurement unavailable</source>
        <translation>Измерение пинга недоступно</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="346"/>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>Возможно, это проблема сервера или временная ошибка. Повторите попытку позже.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="396"/>
        <source>All programs</source>
        <translation>Все программы</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="399"/>
        <source>Games</source>
        <translation>Игры</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="402"/>
        <source>Browser</source>
        <translation>Браузер</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="405"/>
        <source>Voice</source>
        <translation>Голосовая связь</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="408"/>
        <source>Launcher</source>
        <translation>Лаунчер</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="411"/>
        <source>Streaming</source>
        <translation>Стриминг</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="414"/>
        <source>Emulator</source>
        <translation>Эмулятор</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="59"/>
        <source>Settings reset!</source>
        <translation>Настройки сброшены!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="59"/>
        <source>All settings have been reset to default.</source>
        <translation>Все настройки сброшены на значения по умолчанию.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="71"/>
        <source>[Use dual routes] enabled!</source>
        <translation>[Двойные маршруты] включены!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="71"/>
        <source>[Use dual routes] disabled!</source>
        <translation>[Двойные маршруты] отключены!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="72"/>
        <source>Configuration successfully enabled.</source>
        <translation>Параметр включён.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="73"/>
        <source>Configuration successfully disabled.</source>
        <translation>Параметр отключён.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="82"/>
        <source>Language not available</source>
        <translation>Язык недоступен</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="87"/>
        <source>Language changed</source>
        <translation>Язык изменён</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="112"/>
        <source>Restart required</source>
        <translation>Требуется перезагрузка</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="112"/>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="250"/>
        <source>Restart</source>
        <translation>Перезагрузить</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="117"/>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="256"/>
        <source>Something went wrong!</source>
        <translation>Что-то пошло не так!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="152"/>
        <source>Reset in progress...</source>
        <translation>Выполняется сброс...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="181"/>
        <source>General Settings</source>
        <translation>Общие настройки</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="237"/>
        <source>Installation successful!</source>
        <translation>Установка завершена!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="250"/>
        <source>Restart your PC to apply the changes</source>
        <translation>Перезагрузите ПК, чтобы применить изменения</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="270"/>
        <source>Apply shortcut to restart all connections</source>
        <translation>Назначить сочетание клавиш для перезапуска всех подключений</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="271"/>
        <source>Are you sure you want to create a shortcut to quickly restart all Quorvel connections?</source>
        <translation>Создать сочетание клавиш для быстрого перезапуска всех подключений Quorvel?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="272"/>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="309"/>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="333"/>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="407"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="273"/>
        <source>Yes, apply</source>
        <translation>Да, назначить</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="288"/>
        <source>Shortcut applied!</source>
        <translation>Сочетание клавиш назначено!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="289"/>
        <source>A shortcut has been created to restart all Quorvel connections.</source>
        <translation>Создано сочетание клавиш для перезапуска всех подключений Quorvel.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="113"/>
        <source>After restarting, the TUN pair will be used.</source>
        <translation>После перезагрузки будет использоваться пара TUN.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="118"/>
        <source>Unable to set up the TUN pair. Check “tun-pair.conf” in Quorvel’s data folder or contact support.</source>
        <translation>Не удалось настроить пару TUN. Проверьте «tun-pair.conf» в папке данных Quorvel или обратитесь в поддержку.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="153"/>
        <source>We&apos;ll notify you once your network settings have been reset.</source>
        <translation>Мы сообщим, когда сетевые настройки будут сброшены.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="238"/>
        <source>You need to restart your PC to use the TUN pair.</source>
        <translation>Чтобы использовать пару TUN, перезагрузите ПК.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="251"/>
        <source>After restarting, the reset of your network settings will be fully applied.</source>
        <translation>После перезагрузки сброс сетевых настроек будет применён полностью.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="257"/>
        <source>Unable to reset your network settings. Please try again or contact support.</source>
        <translation>Не удалось сбросить сетевые настройки. Повторите попытку или обратитесь в поддержку.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="306"/>
        <source>The TUN pair is not set up</source>
        <translation>Пара TUN не настроена</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="307"/>
        <source>The TUN pair needs two TUN devices named in “tun-pair.conf” in Quorvel’s data folder,
and it does not support Multi Internet.
We recommend Netfilter; use the TUN pair only if Netfilter does not work here.</source>
        <translation>Паре TUN нужны два устройства TUN, указанные в «tun-pair.conf» в папке данных Quorvel,
и она не поддерживает Мульти-интернет.
Мы рекомендуем Netfilter; используйте пару TUN, только если Netfilter здесь не работает.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="308"/>
        <source>Do you want to set up the TUN pair now?</source>
        <translation>Настроить пару TUN сейчас?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="310"/>
        <source>Setting up the TUN pair</source>
        <translation>Настройка пары TUN</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="310"/>
        <source>Set up the TUN pair</source>
        <translation>Настроить пару TUN</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="331"/>
        <source>Your internet connection will be temporarily restarted to apply these changes. </source>
        <translation>Чтобы применить эти изменения, интернет-подключение будет временно перезапущено. </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="332"/>
        <source>Do you want to continue?</source>
        <translation>Продолжить?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="334"/>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="408"/>
        <source>Yes, reset</source>
        <translation>Да, сбросить</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="370"/>
        <source>Reset to default</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="405"/>
        <source>Reset all settings to default</source>
        <translation>Сбросить все настройки</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="406"/>
        <source>Are you sure you want to reset all settings to default?</source>
        <translation>Вы уверены, что хотите сбросить все настройки на значения по умолчанию?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="447"/>
        <source>Preferences</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="516"/>
        <source>Max. (1440 x 810)</source>
        <translation>Макс. (1440 x 810)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="520"/>
        <source>Min. (1080 x 607)</source>
        <translation>Мин. (1080 x 607)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="530"/>
        <source>Window Size changed</source>
        <translation>Размер окна изменён</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="554"/>
        <source>Application behavior</source>
        <translation>Поведение приложения</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="560"/>
        <source>Launch on Windows startup</source>
        <translation>Запуск вместе с Windows</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="560"/>
        <source>Launch at login</source>
        <translation>Запуск при входе в систему</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="561"/>
        <source>Quorvel starts automatically when you boot up
your PC.</source>
        <translation>Quorvel запускается автоматически при
включении ПК.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="569"/>
        <source>Minimize to tray on close</source>
        <translation>Сворачивать в трей при закрытии</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="572"/>
        <source>Closing the window keeps Quorvel running
in the background.</source>
        <translation>При закрытии окна Quorvel продолжает
работать в фоне.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="573"/>
        <source>This desktop has no system tray:
closing the window quits Quorvel.</source>
        <translation>На этом рабочем столе нет системного трея:
закрытие окна завершает Quorvel.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="584"/>
        <source>Optimization options</source>
        <translation>Параметры оптимизации</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="588"/>
        <source>Real-time optimization</source>
        <translation>Оптимизация в реальном времени</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="589"/>
        <source>Monitors your network in real time and automatically
switches routes when a better path is detected.</source>
        <translation>Следит за сетью в реальном времени и автоматически
переключает маршрут, когда найден путь получше.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="598"/>
        <source>Smart optimization</source>
        <translation>Умная оптимизация</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="599"/>
        <source>Ignores routes with low performance potential, focusing
only on those that can truly improve your connection.
This makes optimization faster and more efficient.</source>
        <translation>Пропускает маршруты с низким потенциалом и проверяет
только те, что действительно улучшат подключение.
Так оптимизация проходит быстрее и эффективнее.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="608"/>
        <source>Use dual routes</source>
        <translation>Двойные маршруты</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="609"/>
        <source>Your connection gains an extra bridge along the way,
allowing you to reach your destination faster and reduce
ping, but this additional hop may increase the chance
of packet loss.</source>
        <translation>Подключение получает дополнительный промежуточный узел,
чтобы быстрее добраться до цели и снизить пинг,
но этот лишний узел может повысить риск
потери пакетов.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="631"/>
        <source>Optimization accuracy level</source>
        <translation>Точность оптимизации</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="645"/>
        <source>Higher precision optimization checks more paths
to lock in the best route but can take a bit longer.</source>
        <translation>Более точная оптимизация проверяет больше путей,
чтобы найти лучший маршрут, но может занять больше времени.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="660"/>
        <source>Low</source>
        <translation>Низкая</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="663"/>
        <source>Medium</source>
        <translation>Средняя</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="666"/>
        <source>High</source>
        <translation>Высокая</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="669"/>
        <source>[Optimization accuracy level] set as [%1]</source>
        <translation>[Точность оптимизации]: [%1]</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="671"/>
        <source>Configuration successfully changed.</source>
        <translation>Параметр изменён.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="689"/>
        <source>Route analysis protocol</source>
        <translation>Протокол анализа маршрутов</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="708"/>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="769"/>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="1006"/>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="711"/>
        <source>ICMP</source>
        <translation>ICMP</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="714"/>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="717"/>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="720"/>
        <source>UDP/TCP</source>
        <translation>UDP/TCP</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="743"/>
        <source>IP version for route analysis</source>
        <translation>Версия IP для анализа маршрутов</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="772"/>
        <source>IPv4</source>
        <translation>IPv4</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="775"/>
        <source>IPv4/IPv6</source>
        <translation>IPv4/IPv6</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="792"/>
        <source>Notifications</source>
        <translation>Уведомления</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="796"/>
        <source>Receive an alert when a connection starts</source>
        <translation>Уведомлять о начале подключения</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="797"/>
        <source>Get notified when an Quorvel connection starts.</source>
        <translation>Получайте уведомление, когда начинается подключение Quorvel.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="805"/>
        <source>Receive server unavailable alerts</source>
        <translation>Уведомлять о недоступности сервера</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="806"/>
        <source>Get notified if your server goes down.</source>
        <translation>Получайте уведомление, если ваш сервер перестанет работать.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="818"/>
        <source>Advanced options</source>
        <translation>Расширенные параметры</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="855"/>
        <source>Hardware data monitoring</source>
        <translation>Мониторинг оборудования</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="869"/>
        <source>Show the PC performance on the home page
(CPU, GPU, RAM).</source>
        <translation>Показывать производительность ПК на главной
(CPU, GPU, ОЗУ).</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="908"/>
        <source>Shortcut to restart all connections</source>
        <translation>Сочетание клавиш для перезапуска всех подключений</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="922"/>
        <source>When you press the shortcut, the connection
will quickly restart.</source>
        <translation>При нажатии сочетания клавиш подключение
быстро перезапустится.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="942"/>
        <source>Select a key</source>
        <translation>Выберите клавишу</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="974"/>
        <source>Redirection method</source>
        <translation>Способ перенаправления</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="988"/>
        <source>Defines how Quorvel redirects and optimizes your
network data.

Automatic: Quorvel chooses the most suitable method.

Netfilter: the kernel&apos;s own filter, compatible with all features.

TUN pair: two TUN devices named in “tun-pair.conf”, for systems
without Netfilter&apos;s queues. It does not support Multi Internet.</source>
        <translation>Определяет, как Quorvel перенаправляет и оптимизирует
ваш сетевой трафик.

Автоматически: Quorvel выбирает наиболее подходящий способ.

Netfilter: собственный фильтр ядра, совместим со всеми функциями.

Пара TUN: два устройства TUN, указанные в «tun-pair.conf», для систем
без очередей Netfilter. Не поддерживает Мульти-интернет.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="1009"/>
        <source>TUN pair</source>
        <translation>пара TUN</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="1013"/>
        <source>Netfilter</source>
        <translation>Netfilter</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="1064"/>
        <source>Network settings</source>
        <translation>Сетевые настройки</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="1078"/>
        <source>Resets your system&apos;s network settings
to default.</source>
        <translation>Сбрасывает сетевые настройки системы
на значения по умолчанию.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="330"/>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="1092"/>
        <source>Reset network settings</source>
        <translation>Сбросить сетевые настройки</translation>
    </message>
</context>
<context>
    <name>GlobalHotKey</name>
    <message>
        <location filename="../app/global_hot_key.cpp" line="56"/>
        <source>Failed to rebind to hot key {%1, %2}, GLE=%3</source>
        <translation>Не удалось переназначить горячую клавишу {%1, %2}, GLE=%3</translation>
    </message>
    <message>
        <location filename="../app/global_hot_key.cpp" line="62"/>
        <source>HotKey error</source>
        <translation>Ошибка горячей клавиши</translation>
    </message>
</context>
<context>
    <name>HardwareInfoCard</name>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/HardwareInfoCard.qml" line="53"/>
        <source>%1%2MHz</source>
        <translation>%1%2MHz</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/HardwareInfoCard.qml" line="155"/>
        <source>Use</source>
        <translation>Загрузка</translation>
    </message>
</context>
<context>
    <name>HealthCard</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/HealthCard.qml" line="29"/>
        <source>Connection health</source>
        <translation>Состояние подключения</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/HealthCard.qml" line="47"/>
        <source>Connection health status</source>
        <translation>Оценка состояния подключения</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/HealthCard.qml" line="48"/>
        <source>1. Stable – Good connection with minor variations
2. Unstable – Noticeable fluctuations, may affect gameplay
</source>
        <translation>1. Стабильно — хорошее подключение с небольшими колебаниями
2. Нестабильно — заметные колебания, возможно влияние на игру
</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/HealthCard.qml" line="71"/>
        <source>Unstable</source>
        <translation>Нестабильно</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/HealthCard.qml" line="71"/>
        <source>Stable</source>
        <translation>Стабильно</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <location filename="../qml/quorvel/content/views/Help/Help.qml" line="54"/>
        <source>Help Center</source>
        <translation>Центр помощи</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Help/Help.qml" line="65"/>
        <source>Need help? Get support through the channels below.</source>
        <translation>Нужна помощь? Обратитесь в поддержку через каналы ниже.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Help/Help.qml" line="86"/>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Help/Help.qml" line="87"/>
        <source>Common questions</source>
        <translation>Частые вопросы</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Help/Help.qml" line="98"/>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Help/Help.qml" line="99"/>
        <source>Talk to support</source>
        <translation>Связаться с поддержкой</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Help/Help.qml" line="110"/>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Help/Help.qml" line="111"/>
        <source>Join the community</source>
        <translation>Присоединяйтесь к сообществу</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Help/Help.qml" line="131"/>
        <source>Disconnected?</source>
        <translation>Нет подключения?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Help/Help.qml" line="141"/>
        <source>Scan with another device to get help.</source>
        <translation>Отсканируйте код другим устройством, чтобы получить помощь.</translation>
    </message>
</context>
<context>
    <name>HelpCenter</name>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/HelpCenter.qml" line="21"/>
        <source>Tutorials</source>
        <translation>Обучение</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/HelpCenter.qml" line="22"/>
        <source>Discover tutorials to enhance your gaming experience.</source>
        <translation>Обучающие материалы, которые сделают игру лучше.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/HelpCenter.qml" line="26"/>
        <source>Support</source>
        <translation>Поддержка</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/HelpCenter.qml" line="27"/>
        <source>Get the assistance you need from our dedicated support team.</source>
        <translation>Получите помощь от нашей команды поддержки.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/HelpCenter.qml" line="32"/>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/HelpCenter.qml" line="33"/>
        <source>Join our Discord server for real-time support and assistance from our gaming community.</source>
        <translation>Присоединяйтесь к нашему серверу Discord: поддержка в реальном времени и помощь от игрового сообщества.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/HelpCenter.qml" line="58"/>
        <source>Help Center</source>
        <translation>Центр помощи</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/HelpCenter.qml" line="154"/>
        <source>Go to</source>
        <translation>Перейти</translation>
    </message>
</context>
<context>
    <name>HistoryPopup</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/HistoryPopup.qml" line="59"/>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/HistoryPopup.qml" line="67"/>
        <source>Past ping results</source>
        <translation>Прошлые результаты пинга</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/HistoryPopup.qml" line="158"/>
        <source>Last result </source>
        <translation>Последний результат </translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/HomePage.qml" line="110"/>
        <source>Hardware Information</source>
        <translation>Информация об оборудовании</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/HomePage.qml" line="118"/>
        <source>Go to General Settings</source>
        <translation>Открыть общие настройки</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/HomePage.qml" line="234"/>
        <source>Latest added apps</source>
        <translation>Недавно добавленные приложения</translation>
    </message>
</context>
<context>
    <name>Hotkeys</name>
    <message>
        <location filename="../qml/quorvel/content/Hotkeys.js" line="15"/>
        <source>SHIFT</source>
        <translation>SHIFT</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/Hotkeys.js" line="17"/>
        <source>CTRL</source>
        <translation>CTRL</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/Hotkeys.js" line="19"/>
        <source>ALT</source>
        <translation>ALT</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/Hotkeys.js" line="22"/>
        <source>SUPER</source>
        <translation>SUPER</translation>
    </message>
</context>
<context>
    <name>InitialStatePanel</name>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InitialStatePanel.qml" line="115"/>
        <source>Multi Internet is not supported with the TUN pair</source>
        <translation>Мульти-интернет не поддерживается с парой TUN</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InitialStatePanel.qml" line="117"/>
        <source>Identifying connections</source>
        <translation>Определение подключений</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InitialStatePanel.qml" line="117"/>
        <source>Click to turn on Multi Internet</source>
        <translation>Нажмите, чтобы включить Мульти-интернет</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InitialStatePanel.qml" line="130"/>
        <source>This will only take a few seconds... </source>
        <translation>Это займёт всего несколько секунд... </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InitialStatePanel.qml" line="131"/>
        <source>Use simultaneous connections. Ideal for users with more than one provider.</source>
        <translation>Используйте несколько подключений одновременно. Идеально, если у вас больше одного провайдера.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InitialStatePanel.qml" line="146"/>
        <source>Switch to Netfilter in &lt;a href=&quot;settings&quot;&gt;Redirection method&lt;/a&gt; in General Settings to use Multi Internet.</source>
        <translation>Чтобы пользоваться Мульти-интернетом, выберите Netfilter в пункте &lt;a href=&quot;settings&quot;&gt;Способ перенаправления&lt;/a&gt; в Общих настройках.</translation>
    </message>
</context>
<context>
    <name>InterfaceDetailRows</name>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfaceDetailRows.qml" line="27"/>
        <source>Provider:</source>
        <translation>Провайдер:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfaceDetailRows.qml" line="41"/>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfaceDetailRows.qml" line="55"/>
        <source>Supports only IPv6</source>
        <translation>Только IPv6</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfaceDetailRows.qml" line="50"/>
        <source>Interface IPv4:</source>
        <translation>IPv4 интерфейса:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfaceDetailRows.qml" line="60"/>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfaceDetailRows.qml" line="76"/>
        <source>Public IPv4:</source>
        <translation>Публичный IPv4:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfaceDetailRows.qml" line="84"/>
        <source>Public IPv6:</source>
        <translation>Публичный IPv6:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfaceDetailRows.qml" line="89"/>
        <source>Supports only IPv4</source>
        <translation>Только IPv4</translation>
    </message>
</context>
<context>
    <name>InterfacePriorityRow</name>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfacePriorityRow.qml" line="77"/>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
</context>
<context>
    <name>InterfacesPopup</name>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfacesPopup.qml" line="66"/>
        <source>Network priority set!</source>
        <translation>Приоритет сетей задан!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfacesPopup.qml" line="67"/>
        <source>Your connections have been prioritized as selected. Multi Internet is active.</source>
        <translation>Подключения упорядочены по выбранному приоритету. Мульти-интернет активен.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfacesPopup.qml" line="73"/>
        <source>Failed to set network priority!</source>
        <translation>Не удалось задать приоритет сетей!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfacesPopup.qml" line="74"/>
        <source>Please check your configuration and try again.</source>
        <translation>Проверьте настройки и повторите попытку.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfacesPopup.qml" line="144"/>
        <source>Set network priority order</source>
        <translation>Порядок приоритета сетей</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfacesPopup.qml" line="227"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfacesPopup.qml" line="265"/>
        <source>Save changes</source>
        <translation>Сохранить изменения</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfacesPopup.qml" line="285"/>
        <source>Select a priority for each network.</source>
        <translation>Выберите приоритет для каждой сети.</translation>
    </message>
</context>
<context>
    <name>LastSessionData</name>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/LastSessionData.qml" line="29"/>
        <source>Last session data</source>
        <translation>Данные последней сессии</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/LastSessionData.qml" line="124"/>
        <source>Rate connection</source>
        <translation>Оценить подключение</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/LastSessionData.qml" line="180"/>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/LastSessionData.qml" line="236"/>
        <source>Lower ping</source>
        <translation>Мин. пинг</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/LastSessionData.qml" line="237"/>
        <location filename="../qml/quorvel/content/views/HomePage/LastSessionData.qml" line="245"/>
        <location filename="../qml/quorvel/content/views/HomePage/LastSessionData.qml" line="252"/>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/LastSessionData.qml" line="244"/>
        <source>Average ping</source>
        <translation>Средний пинг</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/LastSessionData.qml" line="251"/>
        <source>Average Jitter</source>
        <translation>Средний джиттер</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/LastSessionData.qml" line="258"/>
        <source>Packet loss</source>
        <translation>Потеря пакетов</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/LastSessionData.qml" line="284"/>
        <source>No connections yet</source>
        <translation>Подключений пока нет</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/LastSessionData.qml" line="285"/>
        <source>View data from your last session here and rate its quality.</source>
        <translation>Здесь можно посмотреть данные последней сессии и оценить её качество.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/LastSessionData.qml" line="286"/>
        <source>Ready to optimize? &lt;a href=&quot;#&quot;&gt; Add connection &lt;/a&gt;</source>
        <translation>Готовы к оптимизации? &lt;a href=&quot;#&quot;&gt; Добавить подключение &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>LimitSlider</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/LimitSlider.qml" line="31"/>
        <source>Limited to %1 Mbps</source>
        <translation>Ограничено до %1 Mbps</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/LimitSlider.qml" line="32"/>
        <source>Set your bandwidth first</source>
        <translation>Сначала укажите пропускную способность</translation>
    </message>
</context>
<context>
    <name>LoadingSSOModal</name>
    <message>
        <location filename="../qml/quorvel/content/components/LoadingSSOModal/LoadingSSOModal.qml" line="78"/>
        <source>Connecting your %1 account...</source>
        <translation>Подключение аккаунта %1...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/LoadingSSOModal/LoadingSSOModal.qml" line="90"/>
        <source>Please continue on your browser to login.</source>
        <translation>Продолжите вход в браузере.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/LoadingSSOModal/LoadingSSOModal.qml" line="105"/>
        <source>Didn’t open?</source>
        <translation>Не открылось?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/LoadingSSOModal/LoadingSSOModal.qml" line="113"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>LoadingScreen</name>
    <message>
        <location filename="../qml/quorvel/content/views/LoadingScreen/LoadingScreen.qml" line="16"/>
        <source>North America</source>
        <translation>Северная Америка</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/LoadingScreen/LoadingScreen.qml" line="20"/>
        <source>South America</source>
        <translation>Южная Америка</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/LoadingScreen/LoadingScreen.qml" line="24"/>
        <source>Europe</source>
        <translation>Европа</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/LoadingScreen/LoadingScreen.qml" line="28"/>
        <source>Asia</source>
        <translation>Азия</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/LoadingScreen/LoadingScreen.qml" line="32"/>
        <source>Africa</source>
        <translation>Африка</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/LoadingScreen/LoadingScreen.qml" line="36"/>
        <source>Oceania</source>
        <translation>Океания</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/LoadingScreen/LoadingScreen.qml" line="119"/>
        <source>Analyzing routes</source>
        <translation>Анализ маршрутов</translation>
    </message>
</context>
<context>
    <name>LocationHelper</name>
    <message>
        <location filename="../qml/quorvel/content/LocationHelper.js" line="22"/>
        <source>All Regions</source>
        <translation>Все регионы</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/LocationHelper.js" line="23"/>
        <source>North America</source>
        <translation>Северная Америка</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/LocationHelper.js" line="24"/>
        <source>South America</source>
        <translation>Южная Америка</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/LocationHelper.js" line="25"/>
        <source>Europe</source>
        <translation>Европа</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/LocationHelper.js" line="26"/>
        <source>Asia</source>
        <translation>Азия</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/LocationHelper.js" line="27"/>
        <source>Africa</source>
        <translation>Африка</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/LocationHelper.js" line="28"/>
        <source>Oceania</source>
        <translation>Океания</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/LocationHelper.js" line="29"/>
        <source>Antarctica</source>
        <translation>Антарктида</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/LocationHelper.js" line="54"/>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <location filename="../qml/quorvel/content/views/Login/Login.qml" line="113"/>
        <source>Language changed</source>
        <translation>Язык изменён</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/Login.qml" line="159"/>
        <source>A FASTER ROUTE</source>
        <translation>БЫСТРЫЙ МАРШРУТ</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/Login.qml" line="171"/>
        <source>FOR EVERY</source>
        <translation>ДЛЯ КАЖДОГО</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/Login.qml" line="181"/>
        <source>MATCH</source>
        <translation>МАТЧА</translation>
    </message>
</context>
<context>
    <name>LoginFormRect</name>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="91"/>
        <source>&lt;font color=&apos;#4083FF&apos;&gt;&lt;style&gt;&lt;b&gt;Your %1 login requires confirmation!&lt;/b&gt;</source>
        <translation>&lt;font color=&apos;#4083FF&apos;&gt;&lt;style&gt;&lt;b&gt;Вход через %1 требует подтверждения!&lt;/b&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="92"/>
        <source>Go to Quorvel portal</source>
        <translation>Перейти на портал Quorvel</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="130"/>
        <source>Login failed.</source>
        <translation>Не удалось войти.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="130"/>
        <source>Email or password does not match.</source>
        <translation>Неверный e-mail или пароль.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="132"/>
        <source>Email not approved.</source>
        <translation>E-mail не подтверждён.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="132"/>
        <source>Please login at %1 to activate your account.</source>
        <translation>Войдите на %1, чтобы активировать аккаунт.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="139"/>
        <source>This email is already linked with Discord.</source>
        <translation>Этот e-mail уже привязан к Discord.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="140"/>
        <source>Please sign in with your Discord account to continue.</source>
        <translation>Чтобы продолжить, войдите через аккаунт Discord.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="142"/>
        <source>This email is already linked with Google.</source>
        <translation>Этот e-mail уже привязан к Google.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="143"/>
        <source>Please sign in with your Google account to continue.</source>
        <translation>Чтобы продолжить, войдите через аккаунт Google.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="145"/>
        <source>This email is already linked with Apple.</source>
        <translation>Этот e-mail уже привязан к Apple.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="146"/>
        <source>Please sign in with your e-mail and password to continue.</source>
        <translation>Чтобы продолжить, войдите с помощью e-mail и пароля.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="148"/>
        <source>There was a problem with this login method.</source>
        <translation>С этим способом входа возникла проблема.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="149"/>
        <source>Please try again using your e-mail and password.</source>
        <translation>Попробуйте войти с помощью e-mail и пароля.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="152"/>
        <source>Access Not Allowed.</source>
        <translation>Доступ запрещён.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="152"/>
        <source>You cannot participate in this closed beta test.</source>
        <translation>Вы не можете участвовать в этом закрытом бета-тесте.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="154"/>
        <source>Authentication server changed.</source>
        <translation>Сервер аутентификации изменился.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="154"/>
        <source>Please re-enter email and password.</source>
        <translation>Введите e-mail и пароль ещё раз.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="156"/>
        <source>Your password has expired.</source>
        <translation>Срок действия пароля истёк.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="157"/>
        <source>For better account protection, we ask that you </source>
        <translation>Для лучшей защиты аккаунта просим вас </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="159"/>
        <source>reset it now</source>
        <translation>сбросить его сейчас</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="163"/>
        <source>Warning.</source>
        <translation>Внимание.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="164"/>
        <source>An unexpected error occurred.</source>
        <translation>Произошла непредвиденная ошибка.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="167"/>
        <source>Something went wrong!</source>
        <translation>Что-то пошло не так!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="168"/>
        <source>Please try again later. If the issue persists, contact our Support Center </source>
        <translation>Повторите попытку позже. Если проблема сохранится, обратитесь в наш центр поддержки </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="169"/>
        <source>here</source>
        <translation>здесь</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="374"/>
        <source>Email cannot be empty</source>
        <translation>Укажите e-mail</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="379"/>
        <source>Please enter a valid Email</source>
        <translation>Введите корректный e-mail</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="390"/>
        <source>Enter email</source>
        <translation>Введите e-mail</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="442"/>
        <source>Password cannot be empty</source>
        <translation>Укажите пароль</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="454"/>
        <source>Enter password</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="554"/>
        <source>Keep me logged in</source>
        <translation>Не выходить</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="569"/>
        <source>Forgot password?</source>
        <translation>Забыли пароль?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="606"/>
        <source>Login</source>
        <translation>Войти</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="646"/>
        <source>Or continue with</source>
        <translation>Или продолжить через</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="668"/>
        <source>Google</source>
        <translation>Google</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="677"/>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="708"/>
        <source>Don&apos;t have an account?</source>
        <translation>Нет аккаунта?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="719"/>
        <source>Register</source>
        <translation>Регистрация</translation>
    </message>
</context>
<context>
    <name>LoginProgressDisplay</name>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginProgressDisplay.qml" line="53"/>
        <source>Looking for updates... </source>
        <translation>Поиск обновлений... </translation>
    </message>
</context>
<context>
    <name>LogsPopup</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/LogsPopup.qml" line="39"/>
        <source>Registered Logs</source>
        <translation>Журнал событий</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/LogsPopup.qml" line="47"/>
        <source>Timestamp | Events</source>
        <translation>Время | События</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/LogsPopup.qml" line="176"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/LogsPopup.qml" line="218"/>
        <source>Server removed</source>
        <translation>Сервер удалён</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <location filename="../qml/quorvel/content/Main.qml" line="401"/>
        <source>Restore Window</source>
        <translation>Развернуть окно</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/Main.qml" line="406"/>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/Main.qml" line="685"/>
        <source>Language changed to </source>
        <translation>Язык изменён: </translation>
    </message>
</context>
<context>
    <name>ManualBandwidthBox</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ManualBandwidthBox.qml" line="68"/>
        <source>Do you want to set it manually?</source>
        <translation>Хотите задать вручную?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ManualBandwidthBox.qml" line="68"/>
        <source>Inaccurate data?</source>
        <translation>Данные неточные?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ManualBandwidthBox.qml" line="98"/>
        <source>The test failed. You can manually set your download and upload to continue.</source>
        <translation>Тест не удался. Чтобы продолжить, можно вручную задать скорость скачивания и отдачи.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ManualBandwidthBox.qml" line="99"/>
        <source>You can manually set the download and upload bandwidth for your connection.</source>
        <translation>Вы можете вручную задать пропускную способность скачивания и отдачи для вашего подключения.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ManualBandwidthBox.qml" line="117"/>
        <source>Download (Mbps)</source>
        <translation>Скачивание (Mbps)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ManualBandwidthBox.qml" line="123"/>
        <source>Upload (Mbps)</source>
        <translation>Отдача (Mbps)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ManualBandwidthBox.qml" line="153"/>
        <source>Do not enter values higher than your real bandwidth. This may negatively affect prioritization.</source>
        <translation>Не вводите значения выше реальной пропускной способности. Это может ухудшить приоритизацию.</translation>
    </message>
</context>
<context>
    <name>ModalComponentSetRoutesConfirmation</name>
    <message>
        <location filename="../qml/quorvel/content/components/ModalComponentSetRoutesConfirmation/ModalComponentSetRoutesConfirmation.qml" line="12"/>
        <source>Unsaved Changes</source>
        <translation>Несохранённые изменения</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalComponentSetRoutesConfirmation/ModalComponentSetRoutesConfirmation.qml" line="13"/>
        <source>Settings were not saved. Do you really want to leave?</source>
        <translation>Настройки не сохранены. Вы действительно хотите уйти?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalComponentSetRoutesConfirmation/ModalComponentSetRoutesConfirmation.qml" line="14"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalComponentSetRoutesConfirmation/ModalComponentSetRoutesConfirmation.qml" line="15"/>
        <source>Yes, I want to leave</source>
        <translation>Да, уйти</translation>
    </message>
</context>
<context>
    <name>ModalGeneralOnboarding</name>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="153"/>
        <source>Language changed</source>
        <translation>Язык изменён</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="167"/>
        <source>YOUR </source>
        <translation>ВАШ ИГРОВОЙ ОПЫТ </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="172"/>
        <source>GAMEPLAY</source>
        <translation>ИГРОВОЙ</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="178"/>
        <source> EXPERIENCE</source>
        <translation> ОПЫТ</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="184"/>
        <source>OPTIMIZED</source>
        <translation>ОПТИМИЗИРОВАН</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="196"/>
        <source>Our &lt;b&gt;latency-based routing&lt;/b&gt; keeps your connection stable.</source>
        <translation>Наша &lt;b&gt;маршрутизация по задержке&lt;/b&gt; поддерживает стабильность подключения.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="226"/>
        <source>IT&apos;S TIME TO TAKE YOUR
CONNECTION TO THE</source>
        <translation>ПОРА ВЫВЕСТИ ВАШЕ
ПОДКЛЮЧЕНИЕ НА</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="233"/>
        <source>NEXT LEVEL!</source>
        <translation>НОВЫЙ УРОВЕНЬ!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="241"/>
        <source>Pick &lt;b&gt;your games&lt;/b&gt; and play them online&lt;br&gt;with &lt;b&gt;steady&lt;/b&gt; and&lt;br&gt;&lt;b&gt;fast&lt;/b&gt; connections.</source>
        <translation>Выбирайте &lt;b&gt;свои игры&lt;/b&gt; и играйте онлайн&lt;br&gt;со &lt;b&gt;стабильным&lt;/b&gt; и&lt;br&gt;&lt;b&gt;быстрым&lt;/b&gt; подключением.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="259"/>
        <source>WHY DID YOU PICK US TO LEVEL UP&lt;br&gt; YOUR GAMING &lt;b&gt;EXPERIENCE?&lt;/b&gt;</source>
        <translation>ПОЧЕМУ ВЫ ВЫБРАЛИ НАС, ЧТОБЫ ПРОКАЧАТЬ&lt;br&gt; СВОЙ ИГРОВОЙ &lt;b&gt;ОПЫТ?&lt;/b&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="278"/>
        <source>Low FPS, laggy gameplay</source>
        <translation>Низкий FPS, лаги в игре</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="285"/>
        <source>Can&apos;t optimize server routes</source>
        <translation>Не получается оптимизировать маршруты</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="292"/>
        <source>System slowing down performance</source>
        <translation>Система снижает производительность</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="299"/>
        <source>High ping, slow response</source>
        <translation>Высокий пинг, медленный отклик</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="306"/>
        <source>Hard to pick lowest latency server</source>
        <translation>Сложно найти сервер с мин. задержкой</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="313"/>
        <source>Unstable connection or fluctuations</source>
        <translation>Нестабильное подключение или скачки</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="403"/>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="403"/>
        <source>Login</source>
        <translation>Войти</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="437"/>
        <source>Create account</source>
        <translation>Создать аккаунт</translation>
    </message>
</context>
<context>
    <name>ModalOnboarding</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/ModalOnboarding.qml" line="119"/>
        <source>I&apos;ll view it later</source>
        <translation>Посмотрю позже</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/ModalOnboarding.qml" line="154"/>
        <source>Got it!</source>
        <translation>Понятно!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/ModalOnboarding.qml" line="154"/>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
</context>
<context>
    <name>ModalProxyDisabled</name>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/ModalProxyDisabled.qml" line="65"/>
        <source>Apply Routes</source>
        <translation>Применить маршруты</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/ModalProxyDisabled.qml" line="102"/>
        <source>The Quorvel proxy is currently disabled</source>
        <translation>Прокси Quorvel сейчас отключён</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/ModalProxyDisabled.qml" line="117"/>
        <source>To optimize this connection, the Quorvel proxy must be enabled.</source>
        <translation>Чтобы оптимизировать это подключение, прокси Quorvel должен быть включён.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/ModalProxyDisabled.qml" line="174"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/ModalProxyDisabled.qml" line="215"/>
        <source>Enable and Apply Routes</source>
        <translation>Включить и применить маршруты</translation>
    </message>
</context>
<context>
    <name>ModalQueue</name>
    <message>
        <location filename="../qml/quorvel/content/ModalQueue.qml" line="82"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/ModalQueue.qml" line="144"/>
        <source>Traffic Shaper disabled</source>
        <translation>Шейпер трафика отключён</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/ModalQueue.qml" line="145"/>
        <source>We detected that the “Dr.Web” software is installed on your system.</source>
        <translation>Мы обнаружили, что в вашей системе установлена программа «Dr.Web».</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/ModalQueue.qml" line="146"/>
        <source>It causes conflicts with Traffic Shaper, so this feature has been automatically disabled to avoid connection issues. Please uninstall “Dr.Web” to continue using Traffic Shaper.</source>
        <translation>Она конфликтует с шейпером трафика, поэтому эта функция была автоматически отключена во избежание проблем с подключением. Чтобы и дальше пользоваться шейпером трафика, удалите «Dr.Web».</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/ModalQueue.qml" line="147"/>
        <source>Got it</source>
        <translation>Понятно</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/ModalQueue.qml" line="154"/>
        <source>Conflict with WinDivert detected!</source>
        <translation>Обнаружен конфликт с WinDivert!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/ModalQueue.qml" line="155"/>
        <source>You are currently using a software that uses &quot;WinDivert&quot; driver. This can potentially disrupt all your connections.</source>
        <translation>Вы используете программу, которая работает с драйвером «WinDivert». Это может нарушить работу всех ваших подключений.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/ModalQueue.qml" line="156"/>
        <source>Please disable other softwares like &quot;GoodbyeDPI&quot; to continue using Quorvel in WFP mode. You can also switch to the Legacy NDIS mode, but some Quorvel features will not be available.</source>
        <translation>Отключите другие программы, например «GoodbyeDPI», чтобы продолжить пользоваться Quorvel в режиме WFP. Можно также переключиться на устаревший режим NDIS, но тогда некоторые функции Quorvel будут недоступны.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/ModalQueue.qml" line="157"/>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/ModalQueue.qml" line="158"/>
        <source>Switch to NDIS</source>
        <translation>Переключиться на NDIS</translation>
    </message>
</context>
<context>
    <name>ModalRegionRemovedComponent</name>
    <message>
        <location filename="../qml/quorvel/content/dialogs/ModalRegionRemovedComponent.qml" line="50"/>
        <source>Server unavailable at the moment</source>
        <translation>Сервер сейчас недоступен</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/ModalRegionRemovedComponent.qml" line="73"/>
        <source>Select a different one to keep your connection running.</source>
        <translation>Выберите другой, чтобы подключение продолжало работать.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/ModalRegionRemovedComponent.qml" line="175"/>
        <source>Do it later</source>
        <translation>Позже</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/ModalRegionRemovedComponent.qml" line="185"/>
        <source>Change server</source>
        <translation>Сменить сервер</translation>
    </message>
</context>
<context>
    <name>ModalSupportCenter</name>
    <message>
        <location filename="../qml/quorvel/content/components/ModalSupportCenter/ModalSupportCenter.qml" line="48"/>
        <source>You can copy error message below and contact our support team</source>
        <translation>Вы можете скопировать сообщение об ошибке ниже и обратиться в нашу поддержку</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalSupportCenter/ModalSupportCenter.qml" line="88"/>
        <source>Error message:</source>
        <translation>Сообщение об ошибке:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalSupportCenter/ModalSupportCenter.qml" line="164"/>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalSupportCenter/ModalSupportCenter.qml" line="196"/>
        <source>Our support channels</source>
        <translation>Наши каналы поддержки</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalSupportCenter/ModalSupportCenter.qml" line="209"/>
        <source>Discord : </source>
        <translation>Discord : </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalSupportCenter/ModalSupportCenter.qml" line="227"/>
        <source>Site : </source>
        <translation>Сайт : </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalSupportCenter/ModalSupportCenter.qml" line="243"/>
        <source>Email : </source>
        <translation>E-mail : </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalSupportCenter/ModalSupportCenter.qml" line="286"/>
        <source>Ok, close</source>
        <translation>Ок, закрыть</translation>
    </message>
</context>
<context>
    <name>ModalWhatsTheDifference</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection/ModalWhatsTheDifference.qml" line="46"/>
        <source>What&apos;s the difference?</source>
        <translation>В чём разница?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection/ModalWhatsTheDifference.qml" line="102"/>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection/ModalWhatsTheDifference.qml" line="111"/>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection/ModalWhatsTheDifference.qml" line="120"/>
        <source>Community</source>
        <translation>Сообщество</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection/ModalWhatsTheDifference.qml" line="214"/>
        <source>Find out more </source>
        <translation>Подробнее — в разделе </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection/ModalWhatsTheDifference.qml" line="215"/>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
</context>
<context>
    <name>Mtr</name>
    <message>
        <location filename="../diagnostics/mtr.cpp" line="261"/>
        <source>No route to the test server</source>
        <translation>Нет маршрута до тестового сервера</translation>
    </message>
</context>
<context>
    <name>MultiInternet</name>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="36"/>
        <source>Network priority set!</source>
        <translation>Приоритет сетей задан!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="37"/>
        <source>Your connections have been prioritized as selected. Multi Internet is active.</source>
        <translation>Подключения упорядочены по выбранному приоритету. Мульти-интернет активен.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="64"/>
        <location filename="../multiinternet/multi_internet_controller.cpp" line="87"/>
        <source>Multi Internet</source>
        <translation>Мульти-интернет</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="93"/>
        <source>Networks refreshed</source>
        <translation>Сети обновлены</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="94"/>
        <source>All available networks for Multi Internet have been listed.</source>
        <translation>Показаны все сети, доступные для Мульти-интернета.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="126"/>
        <source>Use more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Используйте несколько подключений одновременно, чтобы оптимизировать приложения и избежать обрывов в ваших сессиях.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="162"/>
        <source>Turn off</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="229"/>
        <source>Refresh networks</source>
        <translation>Обновить сети</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="250"/>
        <source>See if any new networks are available.</source>
        <translation>Проверьте, не появились ли новые сети.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="301"/>
        <source>Advanced settings</source>
        <translation>Расширенные настройки</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="375"/>
        <source>This feature is blocked on your system</source>
        <translation>Эта функция заблокирована в вашей системе</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="376"/>
        <source>Quorvel couldn&apos;t access the system resources needed to run it.</source>
        <translation>Quorvel не удалось получить доступ к системным ресурсам, необходимым для её работы.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="377"/>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>Хотите узнать, в чём может быть причина? &lt;a href=&apos;#&apos;&gt;Возможные решения&lt;/a&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="396"/>
        <source>Network priorities changed</source>
        <translation>Приоритеты сетей изменены</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="397"/>
        <source>Your internet will briefly disconnect for the changes to take effect.</source>
        <translation>Чтобы изменения вступили в силу, интернет ненадолго отключится.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="398"/>
        <source>If you choose not to apply now, the settings will take effect the next time you restart your PC.</source>
        <translation>Если не применить их сейчас, настройки вступят в силу при следующей перезагрузке ПК.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="399"/>
        <source>Do you want to continue?</source>
        <translation>Продолжить?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="400"/>
        <source>I’ll do it later</source>
        <translation>Сделаю позже</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="401"/>
        <source>Yes, restart connections</source>
        <translation>Да, перезапустить подключения</translation>
    </message>
</context>
<context>
    <name>MultiInternetErrorModal</name>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="56"/>
        <source>Why is this feature unavailable?</source>
        <translation>Почему эта функция недоступна?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="103"/>
        <source>Something on your system is preventing Quorvel from running it.</source>
        <translation>Что-то в вашей системе мешает Quorvel её запустить.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="111"/>
        <source>Possible causes:</source>
        <translation>Возможные причины:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="135"/>
        <source>What you can try:</source>
        <translation>Что можно попробовать:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="118"/>
        <source>Quorvel lacks the network rights to change the routes</source>
        <translation>У Quorvel нет сетевых прав, чтобы менять маршруты</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="119"/>
        <source>A connection went away or changed while it was being set up</source>
        <translation>Подключение пропало или изменилось во время настройки</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="120"/>
        <source>Another program, such as NetworkManager, changed the routes back</source>
        <translation>Другая программа, например NetworkManager, вернула маршруты обратно</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="142"/>
        <source>Check that your user is in the group “quorvel”, log in again and try again</source>
        <translation>Проверьте, что ваш пользователь входит в группу «quorvel», войдите в систему заново и повторите</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="143"/>
        <source>Restart your PC and try again</source>
        <translation>Перезагрузить ПК и повторить</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="144"/>
        <source>Uninstall and do a clean Quorvel installation</source>
        <translation>Удалить Quorvel и выполнить чистую установку</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="156"/>
        <source>If the error persists, please</source>
        <translation>Если ошибка не исчезнет,</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="164"/>
        <source>contact our support</source>
        <translation>обратитесь в поддержку</translation>
    </message>
</context>
<context>
    <name>Navbar</name>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Navbar.qml" line="111"/>
        <source>Quorvel ON</source>
        <translation>Quorvel ВКЛ</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Navbar.qml" line="111"/>
        <source>Quorvel OFF</source>
        <translation>Quorvel ВЫКЛ</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Navbar.qml" line="150"/>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Navbar.qml" line="315"/>
        <source>No results</source>
        <translation>Нет результатов</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Navbar.qml" line="329"/>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>Не удалось найти «%1».</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Navbar.qml" line="344"/>
        <source>Didn&apos;t find what you were looking for?</source>
        <translation>Не нашли то, что искали?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Navbar.qml" line="369"/>
        <source>Request application</source>
        <translation>Запросить приложение</translation>
    </message>
</context>
<context>
    <name>NetworkInterfaceRow</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/NetworkInterfaceRow.qml" line="41"/>
        <source>Multi internet inactive</source>
        <translation>Мульти-интернет неактивен</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/NetworkInterfaceRow.qml" line="42"/>
        <source>Multi internet enabled</source>
        <translation>Мульти-интернет включён</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/NetworkInterfaceRow.qml" line="44"/>
        <source>Needs attention. Only one interface with active service; Multi Internet is currently inactive. You need 2+ interfaces.</source>
        <translation>Требуется внимание. Только один интерфейс с активным подключением: Мульти-интернет сейчас неактивен. Нужно не менее 2 интерфейсов.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/NetworkInterfaceRow.qml" line="45"/>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Мы используем несколько подключений одновременно, чтобы оптимизировать ваши приложения и избежать обрывов в ваших сессиях.</translation>
    </message>
</context>
<context>
    <name>News</name>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/News.qml" line="99"/>
        <source>Stay in</source>
        <translation>Будьте в курсе</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/News.qml" line="122"/>
        <source>View all posts</source>
        <translation>Все публикации</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/News.qml" line="298"/>
        <source>Check it out!</source>
        <translation>Посмотреть!</translation>
    </message>
</context>
<context>
    <name>NotificationsComponent</name>
    <message>
        <location filename="../qml/quorvel/content/components/NotificationsComponent/NotificationsComponent.qml" line="155"/>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/NotificationsComponent/NotificationsComponent.qml" line="235"/>
        <source>There is a new message for you</source>
        <translation>У вас новое сообщение</translation>
    </message>
    <message numerus="yes">
        <location filename="../qml/quorvel/content/components/NotificationsComponent/NotificationsComponent.qml" line="236"/>
        <source>%n new message(s)</source>
        <translation>
            <numerusform>%n новое сообщение</numerusform>
            <numerusform>%n новых сообщения</numerusform>
            <numerusform>%n новых сообщений</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OneConnectionWarning</name>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/OneConnectionWarning.qml" line="38"/>
        <source>Warning:</source>
        <translation>Внимание:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/OneConnectionWarning.qml" line="47"/>
        <source>Multi Internet is currently inactive, </source>
        <translation>Мульти-интернет сейчас неактивен, </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/OneConnectionWarning.qml" line="48"/>
        <source>you need to have at least two network interfaces selected and with an active service.</source>
        <translation>нужно выбрать не менее двух сетевых интерфейсов с активным подключением.</translation>
    </message>
</context>
<context>
    <name>OptimizeButtonComponent</name>
    <message>
        <location filename="../qml/quorvel/content/components/OptimizeButtonComponent/OptimizeButtonComponent.qml" line="130"/>
        <source>Ready to optimize?</source>
        <translation>Готовы к оптимизации?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/OptimizeButtonComponent/OptimizeButtonComponent.qml" line="138"/>
        <source>Add a game or app and ensure the best connection route.</source>
        <translation>Добавьте игру или приложение и получите лучший маршрут подключения.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/OptimizeButtonComponent/OptimizeButtonComponent.qml" line="174"/>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
</context>
<context>
    <name>OverlayHud</name>
    <message>
        <location filename="../qml/quorvel/content/views/OverlayHud/OverlayHud.qml" line="93"/>
        <source>%1 FPS</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/OverlayHud/OverlayHud.qml" line="99"/>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/OverlayHud/OverlayHud.qml" line="99"/>
        <source>—— ms</source>
        <translation>—— ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/OverlayHud/OverlayHud.qml" line="104"/>
        <source>GPU %1%</source>
        <translation>GPU %1%</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/OverlayHud/OverlayHud.qml" line="109"/>
        <source>CPU %1%</source>
        <translation>CPU %1%</translation>
    </message>
</context>
<context>
    <name>PaginationComponent</name>
    <message>
        <location filename="../qml/quorvel/content/components/PaginationComponent/PaginationComponent.qml" line="98"/>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/PaginationComponent/PaginationComponent.qml" line="194"/>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
</context>
<context>
    <name>PasswordExpiredLoader</name>
    <message>
        <location filename="../qml/quorvel/content/dialogs/PasswordExpiredLoader.qml" line="32"/>
        <source>Your password has expired</source>
        <translation>Срок действия пароля истёк</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/PasswordExpiredLoader.qml" line="33"/>
        <source>For security reasons we need you to reset your password.</source>
        <translation>В целях безопасности вам нужно сбросить пароль.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/PasswordExpiredLoader.qml" line="35"/>
        <source>You will now be disconnected, your connections will be interrupted.
Login again with your new password to continue using.</source>
        <translation>Сейчас вы выйдете из аккаунта, а ваши подключения будут прерваны.
Войдите снова с новым паролем, чтобы продолжить работу.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/PasswordExpiredLoader.qml" line="36"/>
        <source>Reset password</source>
        <translation>Сбросить пароль</translation>
    </message>
</context>
<context>
    <name>PerformanceBoost</name>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/PerformanceBoost.qml" line="16"/>
        <source>PC boost</source>
        <translation>Ускорение ПК</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/PerformanceBoost.qml" line="46"/>
        <source>System tweaks</source>
        <translation>Системные твики</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/PerformanceBoost.qml" line="46"/>
        <source>RAM cleaner</source>
        <translation>Очистка ОЗУ</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/PerformanceBoost.qml" line="46"/>
        <source>DNS optimizer</source>
        <translation>Оптимизатор DNS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/PerformanceBoost.qml" line="99"/>
        <source>New</source>
        <translation>Новое</translation>
    </message>
</context>
<context>
    <name>PerformanceBoostButtonsRow</name>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/PerformanceBoostButtonsRow.qml" line="19"/>
        <source>System performance enhancements</source>
        <translation>Повышение производительности системы</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/PerformanceBoostButtonsRow.qml" line="55"/>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/PerformanceBoostButtonsRow.qml" line="63"/>
        <source>High performance</source>
        <translation>Высокая производительность</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/PerformanceBoostButtonsRow.qml" line="72"/>
        <source>Custom</source>
        <translation>Свои настройки</translation>
    </message>
</context>
<context>
    <name>PingChart</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/PingChart.qml" line="19"/>
        <source>Actual ping</source>
        <translation>Текущий пинг</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/PingChart.qml" line="22"/>
        <source>Average ping</source>
        <translation>Средний пинг</translation>
    </message>
</context>
<context>
    <name>PingComponent</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/Diagram/DiagramComponents/PingComponent.qml" line="8"/>
        <source> ms</source>
        <translation> ms</translation>
    </message>
</context>
<context>
    <name>PingDetailsRttChart</name>
    <message>
        <location filename="../qml/quorvel/content/components/RttChart/PingDetailsRttChart.qml" line="27"/>
        <source>Actual ping</source>
        <translation>Текущий пинг</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/RttChart/PingDetailsRttChart.qml" line="123"/>
        <source>Latency (ms)</source>
        <translation>Задержка (ms)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/RttChart/PingDetailsRttChart.qml" line="137"/>
        <source>Packet loss</source>
        <translation>Потеря пакетов</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/RttChart/PingDetailsRttChart.qml" line="176"/>
        <source>Multi internet inactive</source>
        <translation>Мульти-интернет неактивен</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/RttChart/PingDetailsRttChart.qml" line="177"/>
        <source>Multi internet enabled</source>
        <translation>Мульти-интернет включён</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/RttChart/PingDetailsRttChart.qml" line="179"/>
        <source>Needs attention. Only one interface with active service; Multi Internet is currently inactive. You need 2+ interfaces.</source>
        <translation>Требуется внимание. Только один интерфейс с активным подключением: Мульти-интернет сейчас неактивен. Нужно не менее 2 интерфейсов.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/RttChart/PingDetailsRttChart.qml" line="180"/>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Мы используем несколько подключений одновременно, чтобы оптимизировать ваши приложения и избежать обрывов в ваших сессиях.</translation>
    </message>
</context>
<context>
    <name>PingGameModal</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingGameModal.qml" line="169"/>
        <source>Region ping test failed</source>
        <translation>Тест пинга регионов не удался</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingGameModal.qml" line="170"/>
        <source>Region ping test completed</source>
        <translation>Тест пинга регионов завершён</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingGameModal.qml" line="171"/>
        <source>Searching ping for selected game regions</source>
        <translation>Измеряем пинг для выбранных регионов игры</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingGameModal.qml" line="182"/>
        <source>It could be a network issue or a temporary error.</source>
        <translation>Возможно, это проблема сети или временная ошибка.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingGameModal.qml" line="183"/>
        <source>View region ping results.</source>
        <translation>Посмотрите результаты пинга по регионам.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingGameModal.qml" line="184"/>
        <source>This will only take a few seconds...</source>
        <translation>Это займёт всего несколько секунд...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingGameModal.qml" line="229"/>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingGameModal.qml" line="229"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingGameModal.qml" line="263"/>
        <source>View results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingGameModal.qml" line="295"/>
        <source>Retry ping test</source>
        <translation>Повторить тест пинга</translation>
    </message>
</context>
<context>
    <name>PingMonitoring</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="127"/>
        <source>Check the game&apos;s ping</source>
        <translation>Проверьте пинг игры</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="151"/>
        <source>See the ping for multiple game servers based on the region you select.</source>
        <translation>Смотрите пинг до нескольких игровых серверов в выбранном регионе.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="177"/>
        <source>Choose a game to ping</source>
        <translation>Выберите игру для проверки пинга</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="226"/>
        <source>Last result</source>
        <translation>Последний результат</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="302"/>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="401"/>
        <source>Best servers</source>
        <translation>Лучшие серверы</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="404"/>
        <source>Worst servers</source>
        <translation>Худшие серверы</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="407"/>
        <source>Server region (A-Z)</source>
        <translation>Регион сервера (А–Я)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="410"/>
        <source>Server region (Z-A)</source>
        <translation>Регион сервера (Я–А)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="481"/>
        <source>Servers</source>
        <translation>Серверы</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="481"/>
        <source>Higher ping</source>
        <translation>Макс. пинг</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="481"/>
        <source>Lower ping</source>
        <translation>Мин. пинг</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="481"/>
        <source>Average ping</source>
        <translation>Средний пинг</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="538"/>
        <source>No ping checked yet</source>
        <translation>Пинг ещё не проверялся</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="539"/>
        <source>Verify the game&apos;s latency without Quorvel. Data will appear here.</source>
        <translation>Проверьте задержку игры без Quorvel — здесь появятся данные.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="540"/>
        <source>Want to test performance? &lt;a href=&quot;#&quot;&gt;Choose a game to ping&lt;/a&gt;</source>
        <translation>Хотите проверить производительность? &lt;a href=&quot;#&quot;&gt;Выберите игру для проверки пинга&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>PopOverCSAT</name>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/PopOverCSAT.qml" line="133"/>
        <source>Rate your connection</source>
        <translation>Оцените подключение</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/PopOverCSAT.qml" line="258"/>
        <source>Bad</source>
        <translation>Плохо</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/PopOverCSAT.qml" line="264"/>
        <source>Regular</source>
        <translation>Нормально</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/PopOverCSAT.qml" line="270"/>
        <source>Great</source>
        <translation>Отлично</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/PopOverCSAT.qml" line="392"/>
        <source>Help us understand your choice! Tell us your reasons. Your feedback is important!</source>
        <translation>Помогите нам понять ваш выбор! Расскажите о причинах. Ваш отзыв очень важен!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/PopOverCSAT.qml" line="476"/>
        <source>Remove comment</source>
        <translation>Удалить комментарий</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/PopOverCSAT.qml" line="476"/>
        <source>Add comment</source>
        <translation>Добавить комментарий</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/PopOverCSAT.qml" line="518"/>
        <source>Don&apos;t show again</source>
        <translation>Больше не показывать</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/PopOverCSAT.qml" line="556"/>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/PopOverCSAT.qml" line="595"/>
        <source>Submit</source>
        <translation>Отправить</translation>
    </message>
</context>
<context>
    <name>PrioritySelector</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/PrioritySelector.qml" line="48"/>
        <source>Primary</source>
        <translation>Основной</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/PrioritySelector.qml" line="54"/>
        <source>Secondary</source>
        <translation>Второстепенный</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/PrioritySelector.qml" line="60"/>
        <source>Custom</source>
        <translation>Свои настройки</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/PrioritySelector.qml" line="66"/>
        <source>Blocked</source>
        <translation>Заблокирован</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/PrioritySelector.qml" line="202"/>
        <source>Set your bandwidth first</source>
        <translation>Сначала укажите пропускную способность</translation>
    </message>
</context>
<context>
    <name>ProcessListCard</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListCard.qml" line="60"/>
        <source>No apps with changed priorities yet</source>
        <translation>Пока нет приложений с изменённым приоритетом</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListCard.qml" line="61"/>
        <source>When you change an app’s priority, the setting remains until the app is removed or set back to default.</source>
        <translation>Если вы измените приоритет приложения, настройка сохранится, пока приложение не будет удалено или сброшено на значение по умолчанию.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListCard.qml" line="83"/>
        <source>No results found</source>
        <translation>Ничего не найдено</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListCard.qml" line="84"/>
        <source>We couldn’t find any process matching your search.</source>
        <translation>Не удалось найти процессы, соответствующие запросу.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListCard.qml" line="85"/>
        <source>Try adjusting your search or check if the process is currently running.</source>
        <translation>Измените запрос или проверьте, запущен ли процесс.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListCard.qml" line="144"/>
        <source>Apps optimized by Quorvel will appear here</source>
        <translation>Здесь появятся приложения, оптимизированные Quorvel</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListCard.qml" line="202"/>
        <source>Other apps</source>
        <translation>Другие приложения</translation>
    </message>
</context>
<context>
    <name>ProcessListToolbar</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListToolbar.qml" line="32"/>
        <source>Running processes</source>
        <translation>Запущенные процессы</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListToolbar.qml" line="39"/>
        <source>My priorities (%1 blocked %2)</source>
        <translation>Мои приоритеты (заблокировано: %1 %2)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListToolbar.qml" line="40"/>
        <source>My priorities</source>
        <translation>Мои приоритеты</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListToolbar.qml" line="51"/>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListToolbar.qml" line="181"/>
        <source>Priority (Default)</source>
        <translation>Приоритет (по умолчанию)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListToolbar.qml" line="182"/>
        <source>Application (A-Z)</source>
        <translation>Приложение (А–Я)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListToolbar.qml" line="183"/>
        <source>Application (Z-A)</source>
        <translation>Приложение (Я–А)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListToolbar.qml" line="184"/>
        <source>Download (High - Low)</source>
        <translation>Скачивание (по убыванию)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListToolbar.qml" line="185"/>
        <source>Download (Low - High)</source>
        <translation>Скачивание (по возрастанию)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListToolbar.qml" line="186"/>
        <source>Upload (High - Low)</source>
        <translation>Отдача (по убыванию)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListToolbar.qml" line="187"/>
        <source>Upload (Low - High)</source>
        <translation>Отдача (по возрастанию)</translation>
    </message>
</context>
<context>
    <name>ProcessRow</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessRow.qml" line="99"/>
        <source>Optimized</source>
        <translation>Оптимизировано</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessRow.qml" line="266"/>
        <source>Inactive</source>
        <translation>Неактивно</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessRow.qml" line="392"/>
        <source>%1 Mbps</source>
        <translation>%1 Mbps</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="19"/>
        <source>Profile</source>
        <translation>Профиль</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="47"/>
        <source>More Details</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="102"/>
        <source>Log Out</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="155"/>
        <source>My data</source>
        <translation>Мои данные</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="187"/>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="235"/>
        <source>Internet Provider</source>
        <translation>Интернет-провайдер</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="274"/>
        <source>Country</source>
        <translation>Страна</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="320"/>
        <source>My affiliate link</source>
        <translation>Моя партнёрская ссылка</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="347"/>
        <source>Activate</source>
        <translation>Активировать</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="394"/>
        <source>Link copied to clipboard</source>
        <translation>Ссылка скопирована в буфер обмена</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="455"/>
        <source>Log out</source>
        <translation>Выход</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="456"/>
        <source> Are you sure you want to log out? </source>
        <translation> Вы уверены, что хотите выйти? </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="457"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="458"/>
        <source>Confirm</source>
        <translation>Подтвердить</translation>
    </message>
</context>
<context>
    <name>ProtectedCredentialStore</name>
    <message>
        <location filename="../login/protected_credential_store.cpp" line="72"/>
        <source>It was saved by another user or has been altered.</source>
        <translation>Он был сохранён другим пользователем или изменён.</translation>
    </message>
    <message>
        <location filename="../login/protected_credential_store.cpp" line="77"/>
        <location filename="../login/protected_credential_store.cpp" line="89"/>
        <source>Saved password</source>
        <translation>Сохранённый пароль</translation>
    </message>
    <message>
        <location filename="../login/protected_credential_store.cpp" line="78"/>
        <source>The saved password cannot be read. Please log in again. %1</source>
        <translation>Не удаётся прочитать сохранённый пароль. Войдите снова. %1</translation>
    </message>
    <message>
        <location filename="../login/protected_credential_store.cpp" line="90"/>
        <source>The password cannot be saved: %1</source>
        <translation>Не удаётся сохранить пароль: %1</translation>
    </message>
</context>
<context>
    <name>PwdChangeRect</name>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="84"/>
        <source>Reset your password</source>
        <translation>Сбросьте пароль</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="94"/>
        <source>The password you received is temporary. We ask that you reset it now.</source>
        <translation>Полученный вами пароль временный. Просим сбросить его сейчас.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="105"/>
        <source>New password</source>
        <translation>Новый пароль</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="112"/>
        <source>Confirm new password</source>
        <translation>Подтвердите новый пароль</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="132"/>
        <source>Your password must include:</source>
        <translation>Пароль должен содержать:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="143"/>
        <source>At least 8 characters</source>
        <translation>Не менее 8 символов</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="150"/>
        <source>At least a number</source>
        <translation>Хотя бы одну цифру</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="155"/>
        <source>At least a symbol</source>
        <translation>Хотя бы один спецсимвол</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="160"/>
        <source>At least a lowercase letter</source>
        <translation>Хотя бы одну строчную букву</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="165"/>
        <source>At least an uppercase letter</source>
        <translation>Хотя бы одну заглавную букву</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="204"/>
        <source>&lt;b&gt;Oops, something went wrong!&lt;/b&gt; Please try again, and if the issue persists, contact support.</source>
        <translation>&lt;b&gt;Ой, что-то пошло не так!&lt;/b&gt; Повторите попытку, а если проблема сохранится, обратитесь в поддержку.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="310"/>
        <source>Confirm and Login</source>
        <translation>Подтвердить и войти</translation>
    </message>
</context>
<context>
    <name>QuorvelToolTip</name>
    <message>
        <location filename="../qml/quorvel/content/components/ToolTip/QuorvelToolTip.qml" line="66"/>
        <source>New</source>
        <translation>Новое</translation>
    </message>
</context>
<context>
    <name>Quorvel_ConfigLine</name>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/Quorvel_ConfigLine.qml" line="123"/>
        <source>Beta</source>
        <translation>Бета</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/Quorvel_ConfigLine.qml" line="138"/>
        <source>Recommended</source>
        <translation>Рекомендуется</translation>
    </message>
</context>
<context>
    <name>Quorvel_Page</name>
    <message>
        <location filename="../qml/quorvel/content/components/Quorvel_Page.qml" line="191"/>
        <source>New</source>
        <translation>Новое</translation>
    </message>
</context>
<context>
    <name>RAMInfoCard</name>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/RAMInfoCard.qml" line="23"/>
        <location filename="../qml/quorvel/content/views/HomePage/RAMInfoCard.qml" line="24"/>
        <location filename="../qml/quorvel/content/views/HomePage/RAMInfoCard.qml" line="27"/>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/RAMInfoCard.qml" line="25"/>
        <location filename="../qml/quorvel/content/views/HomePage/RAMInfoCard.qml" line="26"/>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/RAMInfoCard.qml" line="142"/>
        <source>In use</source>
        <translation>Используется</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/RAMInfoCard.qml" line="149"/>
        <source>Available</source>
        <translation>Доступно</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/RAMInfoCard.qml" line="157"/>
        <source>Total</source>
        <translation>Всего</translation>
    </message>
</context>
<context>
    <name>RamCleanerErrorModal</name>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerErrorModal.qml" line="52"/>
        <source>Why is this feature unavailable?</source>
        <translation>Почему эта функция недоступна?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerErrorModal.qml" line="106"/>
        <source>The RAM cleaner is not offered on this system</source>
        <translation>Очистка ОЗУ в этой системе не предлагается</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerErrorModal.qml" line="107"/>
        <source>Something on your system is preventing Quorvel from running it.</source>
        <translation>Что-то в вашей системе мешает Quorvel её запустить.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerErrorModal.qml" line="115"/>
        <source>Possible causes:</source>
        <translation>Возможные причины:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerErrorModal.qml" line="120"/>
        <source>Quorvel does not hold the %1 capability, which the RAM cleaner&apos;s check asks for</source>
        <translation>У Quorvel нет привилегии %1, которую требует проверка очистки ОЗУ</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerErrorModal.qml" line="136"/>
        <source>Nothing needs to change: Quorvel runs without any capability, so the RAM cleaner is not offered on this system, and Linux manages the memory of your programs itself</source>
        <translation>Ничего менять не нужно: Quorvel работает без каких-либо привилегий, поэтому очистка ОЗУ в этой системе не предлагается, а Linux сам управляет памятью ваших программ</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerErrorModal.qml" line="122"/>
        <source>The kernel refuses process_madvise: it is older than 5.10, or a security policy (SELinux, AppArmor, seccomp) blocks the call</source>
        <translation>Ядро отклоняет process_madvise: оно старше версии 5.10, или политика безопасности (SELinux, AppArmor, seccomp) блокирует вызов</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerErrorModal.qml" line="131"/>
        <source>What you can try:</source>
        <translation>Что можно попробовать:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerErrorModal.qml" line="137"/>
        <source>Use a kernel of version 5.10 or later</source>
        <translation>Используйте ядро версии 5.10 или новее</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerErrorModal.qml" line="138"/>
        <source>Look in the system log for a denied process_madvise and allow it in your security policy</source>
        <translation>Найдите в системном журнале отклонённый вызов process_madvise и разрешите его в политике безопасности</translation>
    </message>
</context>
<context>
    <name>RamCleanerTab</name>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="93"/>
        <source>The RAM cleaner is not offered on this system</source>
        <translation>Очистка ОЗУ в этой системе не предлагается</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="94"/>
        <source>This feature is blocked on your system</source>
        <translation>Эта функция заблокирована в вашей системе</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="96"/>
        <source>Quorvel runs without any capability, and Linux manages the memory of your programs itself: nothing needs to change.</source>
        <translation>Quorvel работает без каких-либо привилегий (capabilities), а Linux сам управляет памятью ваших программ: ничего менять не нужно.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="97"/>
        <source>Quorvel couldn&apos;t access the system resources needed to run it.</source>
        <translation>Quorvel не удалось получить доступ к системным ресурсам, необходимым для её работы.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="99"/>
        <source>Want to know why? &lt;a href=&apos;#&apos;&gt;See the details&lt;/a&gt;</source>
        <translation>Хотите узнать почему? &lt;a href=&apos;#&apos;&gt;Подробнее&lt;/a&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="100"/>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>Хотите узнать, в чём может быть причина? &lt;a href=&apos;#&apos;&gt;Возможные решения&lt;/a&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="144"/>
        <source>Allow list</source>
        <translation>Список исключений</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="158"/>
        <source>Don&apos;t clean these apps</source>
        <translation>Не очищать эти приложения</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="194"/>
        <source>Add App</source>
        <translation>Добавить приложение</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="223"/>
        <source>No exceptions added</source>
        <translation>Исключения не добавлены</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="224"/>
        <source>Keep your essential apps untouched</source>
        <translation>Важные приложения останутся нетронутыми</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="225"/>
        <source>Prefer not to clean a specific app? &lt;a href=&apos;#&apos;&gt;Add app&lt;/a&gt;</source>
        <translation>Не хотите очищать какое-то приложение? &lt;a href=&apos;#&apos;&gt;Добавить приложение&lt;/a&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="244"/>
        <source>Application</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="248"/>
        <source>Local</source>
        <translation>Расположение</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="339"/>
        <source>Allow list updated!</source>
        <translation>Список исключений обновлён!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="340"/>
        <source>%1 was removed.</source>
        <translation>Удалено: %1.</translation>
    </message>
</context>
<context>
    <name>RamStatusCard</name>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamStatusCard.qml" line="33"/>
        <source>RAM cleaner</source>
        <translation>Очистка ОЗУ</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamStatusCard.qml" line="57"/>
        <source>Boost system performance by clearing unnecessary memory.&lt;br&gt;Useful after extended use or when multiple apps are running.</source>
        <translation>Повысьте производительность системы, освободив лишнюю память.&lt;br&gt;Полезно после долгой работы или когда запущено много приложений.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamStatusCard.qml" line="85"/>
        <source>Needs cleaning</source>
        <translation>Требуется очистка</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamStatusCard.qml" line="121"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamStatusCard.qml" line="178"/>
        <source>Clean</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamStatusCard.qml" line="278"/>
        <source>Used</source>
        <translation>Занято</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamStatusCard.qml" line="282"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamStatusCard.qml" line="297"/>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamStatusCard.qml" line="293"/>
        <source>Free</source>
        <translation>Свободно</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamStatusCard.qml" line="304"/>
        <source>%1 GB total</source>
        <translation>Всего %1 GB</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamStatusCard.qml" line="314"/>
        <source>Memory cleaned successfully</source>
        <translation>Память очищена</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamStatusCard.qml" line="315"/>
        <source>%1 GB of RAM is now free.</source>
        <translation>Освобождено ОЗУ: %1 GB.</translation>
    </message>
</context>
<context>
    <name>RealTimeMonitoringTab</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="42"/>
        <source>Server Monitoring</source>
        <translation>Мониторинг серверов</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="89"/>
        <source>Follow the ping variation of your connection in real time.</source>
        <translation>Следите за изменениями пинга вашего подключения в реальном времени.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="94"/>
        <source>IP address </source>
        <translation>IP-адрес </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="160"/>
        <source>View logs</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="182"/>
        <source>All metrics</source>
        <translation>Все метрики</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="185"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="257"/>
        <source>Jitter</source>
        <translation>Джиттер</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="188"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="268"/>
        <source>Latency</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="191"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="279"/>
        <source>Packet loss</source>
        <translation>Потеря пакетов</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="208"/>
        <source>1 min</source>
        <translation>1 мин</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="211"/>
        <source>5 min</source>
        <translation>5 мин</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="214"/>
        <source>15 min</source>
        <translation>15 мин</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="217"/>
        <source>30 min</source>
        <translation>30 мин</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="339"/>
        <source>ms | seconds</source>
        <translation>ms | секунды</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="368"/>
        <source>Monitoring disabled</source>
        <translation>Мониторинг отключён</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="369"/>
        <source>Measure your connection without Quorvel. Data will appear.</source>
        <translation>Измерьте подключение без Quorvel — здесь появятся данные.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="370"/>
        <source>View servers ping tracking? &lt;a href=&quot;#&quot;&gt; Enable&lt;/a&gt;</source>
        <translation>Отслеживать пинг серверов? &lt;a href=&quot;#&quot;&gt; Включить&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>RegionRemovedLoader</name>
    <message>
        <location filename="../qml/quorvel/content/dialogs/RegionRemovedLoader.qml" line="30"/>
        <source>Your connection to %1 has been paused — select another server</source>
        <translation>Подключение к %1 приостановлено — выберите другой сервер</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/RegionRemovedLoader.qml" line="31"/>
        <source>The server &apos;%1&apos; is currently unavailable. Change the server to keep your connection optimized.</source>
        <translation>Сервер «%1» сейчас недоступен. Смените сервер, чтобы подключение оставалось оптимизированным.</translation>
    </message>
</context>
<context>
    <name>RegionSelection</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="28"/>
        <source>World</source>
        <translation>Мир</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="29"/>
        <source>Africa</source>
        <translation>Африка</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="30"/>
        <source>Asia</source>
        <translation>Азия</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="31"/>
        <source>North America</source>
        <translation>Северная Америка</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="32"/>
        <source>South America</source>
        <translation>Южная Америка</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="33"/>
        <source>Europe</source>
        <translation>Европа</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="34"/>
        <source>Oceania</source>
        <translation>Океания</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="45"/>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="131"/>
        <source>Automatic server selection</source>
        <translation>Автоматический выбор сервера</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="46"/>
        <source>Quorvel dynamically selects the most efficient routes for your connection, optimizing it based on the game region, either globally or continentally.</source>
        <translation>Quorvel динамически выбирает самые эффективные маршруты для вашего подключения и оптимизирует его по региону игры — глобально или в пределах континента.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="47"/>
        <source>For reduced latency and improved stability without needing to know the game server location.</source>
        <translation>Для меньшей задержки и большей стабильности — без необходимости знать, где находится игровой сервер.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="50"/>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="134"/>
        <source>Manual server selection</source>
        <translation>Ручной выбор сервера</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="51"/>
        <source>You select the Quorvel server closest to the game server to optimize your connection and potentially reduce latency.</source>
        <translation>Вы сами выбираете ближайший к игровому серверу сервер Quorvel, чтобы оптимизировать подключение и, возможно, снизить задержку.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="52"/>
        <source>For reduced latency and improved stability, or to force a specific region by selecting a nearby server.</source>
        <translation>Для меньшей задержки и большей стабильности или чтобы принудительно выбрать регион с помощью ближайшего сервера.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="55"/>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="137"/>
        <source>Community server selection</source>
        <translation>Выбор сервера сообщества</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="56"/>
        <source>Quorvel dynamically selects the most efficient routes for your connection, optimizing it based on the Community server region.</source>
        <translation>Quorvel динамически выбирает самые эффективные маршруты для вашего подключения и оптимизирует его по региону сервера сообщества.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="57"/>
        <source>For reduced latency and improved stability when connecting to a Community server.</source>
        <translation>Для меньшей задержки и большей стабильности при подключении к серверу сообщества.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="64"/>
        <source>Select a route for %1</source>
        <translation>Выберите маршрут для %1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="73"/>
        <source>When to use it?</source>
        <translation>Когда использовать?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="132"/>
        <source>Choose the region you&apos;re going to play, and we will find our closest server.</source>
        <translation>Выберите регион, в котором собираетесь играть, и мы найдём ближайший наш сервер.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="135"/>
        <source>Select one of our servers close to the server you&apos;re going to play.</source>
        <translation>Выберите один из наших серверов рядом с сервером, на котором собираетесь играть.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="138"/>
        <source>Select one of those listed community servers that you want to connect.</source>
        <translation>Выберите из списка сервер сообщества, к которому хотите подключиться.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="283"/>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="520"/>
        <source>What&apos;s the difference?</source>
        <translation>В чём разница?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="398"/>
        <source>Global</source>
        <translation>Глобально</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="398"/>
        <source>Continental</source>
        <translation>По континенту</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="448"/>
        <source>Attention.</source>
        <translation>Внимание.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="449"/>
        <source>To guarantee stability and reduce latency when manually selecting, you must choose the Quorvel server closest to the game server, otherwise the service may lose efficiency.</source>
        <translation>Чтобы при ручном выборе обеспечить стабильность и снизить задержку, выберите сервер Quorvel, ближайший к игровому серверу, иначе сервис может работать менее эффективно.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="533"/>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="544"/>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="556"/>
        <source>Community</source>
        <translation>Сообщество</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="568"/>
        <source>Find out more </source>
        <translation>Подробнее — в разделе </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="569"/>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
</context>
<context>
    <name>RequestGamePopup</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="270"/>
        <source>Request a new game/app</source>
        <translation>Запросить новую игру/приложение</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="290"/>
        <source>Official</source>
        <translation>Официальный</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="298"/>
        <source>Private server</source>
        <translation>Приватный сервер</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="330"/>
        <source>Insert info</source>
        <translation>Введите данные</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="348"/>
        <source>Official name *</source>
        <translation>Официальное название *</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="349"/>
        <source>Please enter a valid official name</source>
        <translation>Введите корректное официальное название</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="359"/>
        <source>Private server name *</source>
        <translation>Название приватного сервера *</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="360"/>
        <source>Please enter a valid server name</source>
        <translation>Введите корректное название сервера</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="371"/>
        <source>Private server website *</source>
        <translation>Сайт приватного сервера *</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="372"/>
        <source>Official website *</source>
        <translation>Официальный сайт *</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="373"/>
        <source>Please enter the complete URL, including http:// or https://</source>
        <translation>Введите полный URL, включая http:// или https://</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="411"/>
        <source>Regional block</source>
        <translation>Региональная блокировка</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="444"/>
        <source> Can’t access the game because of your location? That’s a regional block.&lt;br&gt;Check this if access is restricted by region.&lt;br&gt;You can add more info below (e.g. Japan only)</source>
        <translation> Не можете зайти в игру из-за своего местоположения? Это региональная блокировка.&lt;br&gt;Отметьте этот пункт, если доступ ограничен по региону.&lt;br&gt;Ниже можно добавить подробности (например, только Япония)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="456"/>
        <source>Enter additional info (Optional)</source>
        <translation>Дополнительная информация (необязательно)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="487"/>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="513"/>
        <source>Pick a running process</source>
        <translation>Выберите запущенный процесс</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="487"/>
        <source>Help us identify the game/app</source>
        <translation>Помогите нам определить игру/приложение</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="497"/>
        <source>Keep the game/app open so that it appears in the selection list.</source>
        <translation>Не закрывайте игру/приложение, чтобы оно появилось в списке выбора.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="506"/>
        <source>I don&apos;t have it installed on my device</source>
        <translation>Оно не установлено на моём устройстве</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="583"/>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="652"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="738"/>
        <source>Processing request</source>
        <translation>Обработка запроса</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="751"/>
        <source>Request</source>
        <translation>Запросить</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="768"/>
        <source>Pick a running process to continue.</source>
        <translation>Чтобы продолжить, выберите запущенный процесс.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="768"/>
        <source>Fill in all required fields to continue</source>
        <translation>Чтобы продолжить, заполните все обязательные поля</translation>
    </message>
</context>
<context>
    <name>ResultsPage</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="54"/>
        <source>DNS Resolution</source>
        <translation>Разрешение DNS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="60"/>
        <source>Protocol Latency</source>
        <translation>Задержка протоколов</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="66"/>
        <source>Connection Performance</source>
        <translation>Производительность подключения</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="72"/>
        <source>Data Routing</source>
        <translation>Маршрутизация данных</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="247"/>
        <source>Network analyzer</source>
        <translation>Анализатор сети</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="254"/>
        <source>Connection diagnostic</source>
        <translation>Диагностика подключения</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="305"/>
        <source>Scanner failed: %1</source>
        <translation>Ошибка сканера: %1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="306"/>
        <source>Scanner failed!</source>
        <translation>Ошибка сканера!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="327"/>
        <source>Completed before it: %1</source>
        <translation>До этого завершено: %1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="328"/>
        <source>No test completed before it.</source>
        <translation>До этого ни один тест не завершён.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="377"/>
        <source>Last result</source>
        <translation>Последний результат</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="377"/>
        <source>Result from history</source>
        <translation>Результат из истории</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="408"/>
        <source>Internet Provider</source>
        <translation>Интернет-провайдер</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="417"/>
        <source>IP address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="426"/>
        <source>User location</source>
        <translation>Местоположение пользователя</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="478"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="479"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="510"/>
        <source>Activity</source>
        <translation>Активность</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="480"/>
        <source>Shows how your connection performs across various activities even during heavy network usage.</source>
        <translation>Показывает, как работает подключение при разных видах активности, даже при высокой нагрузке на сеть.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="481"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="611"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="695"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1326"/>
        <source>Performance</source>
        <translation>Производительность</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="482"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="696"/>
        <source>Metrics:</source>
        <translation>Метрики:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="483"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="515"/>
        <source>Web browsing</source>
        <translation>Веб-сёрфинг</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="484"/>
        <source>Download: &gt; 2 Mb/s | Upload: &gt; 100 Kb/s | Latency: &amp;lt; 500 ms</source>
        <translation>Скачивание: &gt; 2 Mb/s | Отдача: &gt; 100 Kb/s | Задержка: &amp;lt; 500 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="485"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="515"/>
        <source>Audio calls</source>
        <translation>Голосовые звонки</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="486"/>
        <source>Download: &gt; 100 Kb/s | Upload: &gt; 100 Kb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>Скачивание: &gt; 100 Kb/s | Отдача: &gt; 100 Kb/s | Задержка (95-й процентиль): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="487"/>
        <source>4K video streaming</source>
        <translation>Стриминг видео 4K</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="488"/>
        <source>Download: &gt; 25 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>Скачивание: &gt; 25 Mb/s | Задержка (95-й процентиль): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="489"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="516"/>
        <source>Video conferencing</source>
        <translation>Видеоконференции</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="491"/>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 5 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>Скачивание: &gt; 10 Mb/s | Отдача: &gt; 5 Mb/s | Задержка (95-й процентиль): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="492"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="516"/>
        <source>Low latency gaming</source>
        <translation>Игры с низкой задержкой</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="494"/>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 3 Mb/s | Latency (95th percentile): &amp;lt; 40 ms</source>
        <translation>Скачивание: &gt; 10 Mb/s | Отдача: &gt; 3 Mb/s | Задержка (95-й процентиль): &amp;lt; 40 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="515"/>
        <source>4k video streaming</source>
        <translation>Стриминг видео 4K</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="532"/>
        <source>Under ideal conditions</source>
        <translation>В идеальных условиях</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="535"/>
        <source>Under load conditions</source>
        <translation>Под нагрузкой</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="608"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="609"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="961"/>
        <source>Latency</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="610"/>
        <source>Shows how long it takes for data to travel between your device and the server. The lower the latency, the faster your connection responds.</source>
        <translation>Показывает, сколько времени данные идут между вашим устройством и сервером. Чем ниже задержка, тем быстрее отклик подключения.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="616"/>
        <source>No load</source>
        <translation>Без нагрузки</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="617"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="624"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="630"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1037"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1041"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1045"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1049"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1127"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1368"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1379"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1419"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1428"/>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="623"/>
        <source>Under load (Download)</source>
        <translation>Под нагрузкой (скачивание)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="629"/>
        <source>Under load (Upload)</source>
        <translation>Под нагрузкой (отдача)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="692"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="693"/>
        <source>Bufferbloat</source>
        <translation>Bufferbloat</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="694"/>
        <source>Shows how your connection handles heavy traffic. Lower latency increases indicate better stability.</source>
        <translation>Показывает, как подключение справляется с большим трафиком. Чем меньше рост задержки, тем выше стабильность.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="697"/>
        <source>A+</source>
        <translation>A+</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="697"/>
        <source>Latency increase &amp;lt; 5 ms</source>
        <translation>Рост задержки &amp;lt; 5 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="698"/>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="698"/>
        <source>Latency increase &amp;lt; 30 ms</source>
        <translation>Рост задержки &amp;lt; 30 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="699"/>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="699"/>
        <source>Latency increase &amp;lt; 60 ms</source>
        <translation>Рост задержки &amp;lt; 60 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="700"/>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="700"/>
        <source>Latency increase &amp;lt; 200 ms</source>
        <translation>Рост задержки &amp;lt; 200 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="701"/>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="701"/>
        <source>Latency increase &amp;lt; 400 ms</source>
        <translation>Рост задержки &amp;lt; 400 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="702"/>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="702"/>
        <source>Latency increase &gt;= 400 ms</source>
        <translation>Рост задержки &gt;= 400 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="733"/>
        <source>Download</source>
        <translation>Скачивание</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="734"/>
        <source>The speed at which you receive data from the internet, like when downloading files or streaming videos. The higher the speed, the faster you can access online content.</source>
        <translation>Скорость, с которой вы получаете данные из интернета, например при скачивании файлов или просмотре видео. Чем выше скорость, тем быстрее загружается онлайн-контент.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="754"/>
        <source>Upload</source>
        <translation>Отдача</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="755"/>
        <source>The speed at which you send data to the internet, such as uploading files or streaming live videos. A higher upload speed means faster uploads.</source>
        <translation>Скорость, с которой вы отправляете данные в интернет, например при загрузке файлов или прямых трансляциях. Чем выше скорость отдачи, тем быстрее выгрузка.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="782"/>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="783"/>
        <source>UDP (User Datagram Protocol)</source>
        <translation>UDP (User Datagram Protocol)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="784"/>
        <source>UDP is a protocol used to send data quickly, without checking if every piece arrives correctly. It&apos;s great for activities that need speed and can handle small losses, like online gaming and live streaming.</source>
        <translation>UDP — протокол для быстрой отправки данных без проверки того, что каждая часть дошла правильно. Он отлично подходит для задач, где важна скорость и допустимы небольшие потери, — онлайн-игр и трансляций.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="788"/>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="789"/>
        <source>TCP (Transmission Control Protocol)</source>
        <translation>TCP (Transmission Control Protocol)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="790"/>
        <source>TCP ensures all data arrives safely and in the correct order. It&apos;s more reliable but a bit slower than UDP, making it perfect for activities like web browsing or downloading files.</source>
        <translation>TCP гарантирует, что все данные придут целыми и в правильном порядке. Он надёжнее, но немного медленнее UDP, поэтому идеален для веб-сёрфинга и скачивания файлов.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="794"/>
        <source>ICMP</source>
        <translation>ICMP</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="795"/>
        <source>ICMP (Internet Control Message Protocol)</source>
        <translation>ICMP (Internet Control Message Protocol)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="796"/>
        <source>ICMP is a protocol used to check the status of the network, like when you &apos;ping&apos; to test your connection. It&apos;s not used to transmit data like UDP and TCP but helps diagnose network issues.</source>
        <translation>ICMP — протокол для проверки состояния сети, например когда вы «пингуете», чтобы проверить подключение. Он не передаёт данные, как UDP и TCP, но помогает диагностировать сетевые проблемы.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="840"/>
        <source>Timeout</source>
        <translation>Тайм-аут</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="846"/>
        <source>Low</source>
        <translation>Низкая</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="852"/>
        <source>Medium</source>
        <translation>Средняя</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="858"/>
        <source>High</source>
        <translation>Высокая</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="880"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1501"/>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="899"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="900"/>
        <source>MTR statistics</source>
        <translation>Статистика MTR</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="901"/>
        <source>Shows the different stages your connection goes through to reach the server. It helps you check for any slowdowns or data loss along the way.</source>
        <translation>Показывает, через какие узлы проходит подключение до сервера. Помогает найти замедления или потери данных на пути.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="902"/>
        <source>Routing</source>
        <translation>Маршрутизация</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="917"/>
        <source>Host</source>
        <translation>Хост</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="974"/>
        <source>Latency (also known as ping) is the time it takes data to travel from your device to the server and back. Lower latency means faster response times.</source>
        <translation>Задержка (она же пинг) — время, за которое данные доходят от вашего устройства до сервера и обратно. Чем ниже задержка, тем быстрее отклик.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1023"/>
        <source>Loss</source>
        <translation>Потери</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1027"/>
        <source>Sent</source>
        <translation>Отправлено</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1031"/>
        <source>Received</source>
        <translation>Получено</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1035"/>
        <source>Best</source>
        <translation>Лучший</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1039"/>
        <source>Average</source>
        <translation>Средний</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1043"/>
        <source>Worst</source>
        <translation>Худший</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1047"/>
        <source>Last</source>
        <translation>Последний</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1103"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1104"/>
        <source>DNS server status</source>
        <translation>Состояние DNS-сервера</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1105"/>
        <source>DNS translates the website addresses you access. Here, you can see how fast your DNS server responds, indicating if it&apos;s working properly and at a good speed.</source>
        <translation>DNS преобразует адреса сайтов, которые вы открываете. Здесь видно, как быстро отвечает ваш DNS-сервер и работает ли он правильно и с хорошей скоростью.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1106"/>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1117"/>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1121"/>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1125"/>
        <source>Average response</source>
        <translation>Среднее время отклика</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1129"/>
        <source>Location</source>
        <translation>Расположение</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1193"/>
        <source>Unresponsive</source>
        <translation>Нет ответа</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1197"/>
        <source>Slowest</source>
        <translation>Самый медленный</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1201"/>
        <source>Fastest</source>
        <translation>Самый быстрый</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1330"/>
        <source>%1 Mb/s</source>
        <translation>%1 Mb/s</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1352"/>
        <source>Data Used:</source>
        <translation>Использовано данных:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1357"/>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1363"/>
        <source>Average Ping:</source>
        <translation>Средний пинг:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1374"/>
        <source>Jitter:</source>
        <translation>Джиттер:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1410"/>
        <source>Protocol</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1413"/>
        <source>Jitter</source>
        <translation>Джиттер</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1422"/>
        <source>Average latency</source>
        <translation>Средняя задержка</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1435"/>
        <source>Packet</source>
        <translation>Пакеты</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1447"/>
        <source>Number of packets sent and received.</source>
        <translation>Количество отправленных и полученных пакетов.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1489"/>
        <source>Packet loss</source>
        <translation>Потеря пакетов</translation>
    </message>
</context>
<context>
    <name>RouteApply</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RouteApply.js" line="15"/>
        <source>Routes could not be applied.</source>
        <translation>Не удалось применить маршруты.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RouteApply.js" line="19"/>
        <source>Routes applied successfully!</source>
        <translation>Маршруты применены!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RouteApply.js" line="20"/>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>Запустите игру и наслаждайтесь стабильным подключением.</translation>
    </message>
</context>
<context>
    <name>RouteDetails</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/RouteDetails.qml" line="18"/>
        <source>Quorvel server</source>
        <translation>Сервер Quorvel</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/RouteDetails.qml" line="18"/>
        <source>Network Interface</source>
        <translation>Сетевой интерфейс</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/RouteDetails.qml" line="18"/>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/RouteDetails.qml" line="18"/>
        <source>Sent</source>
        <translation>Отправлено</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/RouteDetails.qml" line="19"/>
        <source>Received</source>
        <translation>Получено</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/RouteDetails.qml" line="19"/>
        <source>Jitter</source>
        <translation>Джиттер</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/RouteDetails.qml" line="19"/>
        <source>Average ping</source>
        <translation>Средний пинг</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/RouteDetails.qml" line="19"/>
        <source>Lower ping</source>
        <translation>Мин. пинг</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/RouteDetails.qml" line="19"/>
        <source>Higher ping</source>
        <translation>Макс. пинг</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/RouteDetails.qml" line="20"/>
        <source>Last ping</source>
        <translation>Последний пинг</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/RouteDetails.qml" line="20"/>
        <source>Packet loss</source>
        <translation>Потеря пакетов</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/RouteDetails.qml" line="82"/>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/RouteDetails.qml" line="86"/>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
</context>
<context>
    <name>RoutesDetailsModel</name>
    <message>
        <location filename="../models/routes_details_model.cpp" line="107"/>
        <source>Established</source>
        <translation>Установлен</translation>
    </message>
    <message>
        <location filename="../models/routes_details_model.cpp" line="108"/>
        <source>Lost</source>
        <translation>Потерян</translation>
    </message>
    <message>
        <location filename="../models/routes_details_model.cpp" line="141"/>
        <source>All</source>
        <translation>Все</translation>
    </message>
</context>
<context>
    <name>ScannerCard</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerCard.qml" line="56"/>
        <source>Requirement</source>
        <translation>Требование</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerCard.qml" line="129"/>
        <source>Learn more</source>
        <translation>Подробнее</translation>
    </message>
</context>
<context>
    <name>ScannerFinishModal</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerFinishModal.qml" line="77"/>
        <source>Share on social media.</source>
        <translation>Поделитесь в соцсетях.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerFinishModal.qml" line="86"/>
        <source>SHOW IT OFF!</source>
        <translation>ПОХВАСТАЙТЕСЬ!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerFinishModal.qml" line="98"/>
        <source>Great stats?</source>
        <translation>Отличные показатели?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerFinishModal.qml" line="98"/>
        <source>Flex it!</source>
        <translation>Покажите всем!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerFinishModal.qml" line="99"/>
        <source>Connection issues?</source>
        <translation>Проблемы с подключением?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerFinishModal.qml" line="99"/>
        <source>Let your friends know!</source>
        <translation>Расскажите друзьям!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerFinishModal.qml" line="100"/>
        <source>Unstable gameplay?</source>
        <translation>Нестабильная игра?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerFinishModal.qml" line="100"/>
        <source>Optimize with Quorvel!</source>
        <translation>Оптимизируйте с Quorvel!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerFinishModal.qml" line="159"/>
        <source>Export result</source>
        <translation>Экспорт результата</translation>
    </message>
</context>
<context>
    <name>ScannerHistoryPopup</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerHistoryPopup.qml" line="88"/>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerHistoryPopup.qml" line="96"/>
        <source>Past scanner results</source>
        <translation>Прошлые результаты сканера</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerHistoryPopup.qml" line="35"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerHistoryPopup.qml" line="235"/>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerHistoryPopup.qml" line="251"/>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerHistoryPopup.qml" line="255"/>
        <source>Protocol</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerHistoryPopup.qml" line="259"/>
        <source>Performance</source>
        <translation>Производительность</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerHistoryPopup.qml" line="263"/>
        <source>Routing</source>
        <translation>Маршрутизация</translation>
    </message>
</context>
<context>
    <name>ScannerRunningModal</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="21"/>
        <source>Verifying DNS Resolution</source>
        <translation>Проверка разрешения DNS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="24"/>
        <source>Checking DNS server response time...</source>
        <translation>Проверяем время отклика DNS-сервера...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="26"/>
        <source>Measuring average DNS resolution speed...</source>
        <translation>Измеряем среднюю скорость разрешения DNS...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="28"/>
        <source>Assessing server location...</source>
        <translation>Определяем расположение сервера...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="33"/>
        <source>Checking Protocol Latency</source>
        <translation>Проверка задержки протоколов</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="36"/>
        <source>Measuring jitter to assess data transmission...</source>
        <translation>Измеряем джиттер для оценки передачи данных...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="38"/>
        <source>Checking average latency for each protocol...</source>
        <translation>Проверяем среднюю задержку для каждого протокола...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="40"/>
        <source>Tracking packet transmission rates...</source>
        <translation>Отслеживаем скорость передачи пакетов...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="42"/>
        <source>Measuring packet loss to detect connection...</source>
        <translation>Измеряем потерю пакетов для проверки подключения...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="47"/>
        <source>Measuring Connection Performance</source>
        <translation>Измерение производительности подключения</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="50"/>
        <source>Measuring bufferbloat ...</source>
        <translation>Измеряем bufferbloat...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="52"/>
        <source>Checking latency under no load, download, and upload...</source>
        <translation>Проверяем задержку без нагрузки, при скачивании и отдаче...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="54"/>
        <source>Analyzing performance for browsing, calls, and gaming...</source>
        <translation>Анализируем производительность для браузера, звонков и игр...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="56"/>
        <source>Measuring download speed for data transfer...</source>
        <translation>Измеряем скорость скачивания...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="58"/>
        <source>Verifying upload speed...</source>
        <translation>Проверяем скорость отдачи...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="63"/>
        <source>Analyzing Data Routing</source>
        <translation>Анализ маршрутизации данных</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="66"/>
        <source>Measuring each route&apos;s latency...</source>
        <translation>Измеряем задержку каждого маршрута...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="68"/>
        <source>Tracking packet loss at each hop...</source>
        <translation>Отслеживаем потерю пакетов на каждом узле...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="70"/>
        <source>Monitoring sent and received data...</source>
        <translation>Отслеживаем отправленные и полученные данные...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="72"/>
        <source>Evaluating response times...</source>
        <translation>Оцениваем время отклика...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="74"/>
        <source>Identifying routes with high latency...</source>
        <translation>Ищем маршруты с высокой задержкой...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="79"/>
        <source>Scanner completed</source>
        <translation>Сканирование завершено</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="82"/>
        <source>Check out your results now</source>
        <translation>Посмотрите результаты</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="92"/>
        <source>Fetching configuration...</source>
        <translation>Получаем конфигурацию...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="93"/>
        <source>Fetching servers list...</source>
        <translation>Получаем список серверов...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="94"/>
        <source>Selecting best server based on ping...</source>
        <translation>Выбираем лучший сервер по пингу...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="95"/>
        <source>Starting bufferbloat test...</source>
        <translation>Запускаем тест bufferbloat...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="96"/>
        <source>Starting download test...</source>
        <translation>Запускаем тест скачивания...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="97"/>
        <source>Testing download speed...</source>
        <translation>Проверяем скорость скачивания...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="98"/>
        <source>Starting upload test...</source>
        <translation>Запускаем тест отдачи...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="99"/>
        <source>Testing upload speed...</source>
        <translation>Проверяем скорость отдачи...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="326"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="337"/>
        <source>Scanner failed!</source>
        <translation>Ошибка сканера!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="407"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="446"/>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="446"/>
        <source>View results</source>
        <translation>Результаты</translation>
    </message>
</context>
<context>
    <name>ScannerSelection</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="15"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="60"/>
        <source>What do you want to analyze?</source>
        <translation>Что вы хотите проанализировать?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="61"/>
        <source>Select which aspects of your internet connection to analyze. Uncheck any you don’t need, or keep all selected for a full network diagnostic.</source>
        <translation>Выберите, какие параметры интернет-подключения проанализировать. Снимите отметки с ненужных или оставьте все для полной диагностики сети.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="95"/>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="168"/>
        <source>Verify DNS Resolution</source>
        <translation>Проверить разрешение DNS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="169"/>
        <source>Check if your current DNS server is working. It ensures fast, secure access to game servers.</source>
        <translation>Проверьте, работает ли ваш текущий DNS-сервер. Он обеспечивает быстрый и безопасный доступ к игровым серверам.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="170"/>
        <source>DNS Resolution</source>
        <translation>Разрешение DNS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="171"/>
        <source>When you start a game, your device instantly converts domain names into IP addresses, connecting you to game servers seamlessly.

Fast DNS resolution ensures you stay in the game without delays.

It&apos;s crucial for a smooth gaming experience where every second counts.</source>
        <translation>Когда вы запускаете игру, устройство мгновенно преобразует доменные имена в IP-адреса и без заминок подключает вас к игровым серверам.

Быстрое разрешение DNS позволяет оставаться в игре без задержек.

Это важно для плавной игры, где на счету каждая секунда.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="182"/>
        <source>Measure Connection Performance</source>
        <translation>Измерить производительность подключения</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="183"/>
        <source>Check your connection speed and evaluate the key factors that influence its quality to ensure fast, lag-free, and smooth gameplay.</source>
        <translation>Проверьте скорость подключения и оцените ключевые факторы, влияющие на его качество, — для быстрой и плавной игры без лагов.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="184"/>
        <source>Connection Speed</source>
        <translation>Скорость подключения</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="185"/>
        <source>Connection speed measures how fast data travels from your device to game servers.

Higher speed means smoother gameplay, with your actions registering in real-time.

Throughput checks how well your connection handles large volumes of data during intense matches, keeping you ahead.</source>
        <translation>Скорость подключения показывает, как быстро данные идут от вашего устройства к игровым серверам.

Чем выше скорость, тем плавнее игра и тем быстрее регистрируются ваши действия.

Проверка пропускной способности показывает, как подключение справляется с большими объёмами данных в напряжённых матчах, помогая вам оставаться впереди.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="202"/>
        <source>Check Protocol Latency</source>
        <translation>Проверить задержку протоколов</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="203"/>
        <source>Evaluate connection stability and performance in UDP, TCP, and ICMP protocols by measuring latency, jitter, and packet loss.</source>
        <translation>Оцените стабильность и производительность подключения по протоколам UDP, TCP и ICMP, измерив задержку, джиттер и потерю пакетов.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="204"/>
        <source>Connection Quality</source>
        <translation>Качество подключения</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="205"/>
        <source>Connection quality isn’t just about speed—it’s also about reliability and consistency.

Low ping leads to faster response times.

Packet loss checks ensure your data reaches the server, preventing disconnects.

Jitter and bufferbloat measurements ensure your connection remains stable, keeping your gameplay smooth and steady.</source>
        <translation>Качество подключения — это не только скорость, но и надёжность и постоянство.

Низкий пинг даёт более быстрый отклик.

Проверка потери пакетов показывает, что ваши данные доходят до сервера, и помогает избежать обрывов.

Измерения джиттера и bufferbloat помогают сохранить стабильность подключения, чтобы игра шла плавно и ровно.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="215"/>
        <source>Analyze Data Routing</source>
        <translation>Анализ маршрутизации данных</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="216"/>
        <source>Examine your data path for bottlenecks. Also, monitor the connection between network locations.</source>
        <translation>Проверьте путь данных на узкие места, а также отслеживайте связь между узлами сети.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="217"/>
        <source>Data Routing</source>
        <translation>Маршрутизация данных</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="218"/>
        <source>Data routing maps the journey your data takes to and from game servers, keeping your connection smooth and lag-free.

Tools like MTR track this path, spotting any bottlenecks that could slow you down.

By optimizing these routes, we reduce delays, ensuring fluid and responsive gameplay.</source>
        <translation>Маршрутизация данных показывает путь ваших данных к игровым серверам и обратно, помогая сохранить подключение плавным и без лагов.

Такие инструменты, как MTR, отслеживают этот путь и находят узкие места, которые могут вас замедлять.

Оптимизируя эти маршруты, мы уменьшаем задержки, обеспечивая плавную и отзывчивую игру.</translation>
    </message>
</context>
<context>
    <name>ScannerTab</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerTab.qml" line="80"/>
        <source>Export completed!</source>
        <translation>Экспорт завершён!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerTab.qml" line="80"/>
        <source>Scanner result saved as PNG.</source>
        <translation>Результат сканера сохранён в PNG.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerTab.qml" line="113"/>
        <source>Connection diagnostic</source>
        <translation>Диагностика подключения</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerTab.qml" line="138"/>
        <source>Scan your network to identify potential issues and analyze performance.</source>
        <translation>Просканируйте сеть, чтобы найти возможные проблемы и проанализировать производительность.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerTab.qml" line="182"/>
        <source>Export Result</source>
        <translation>Экспорт результата</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerTab.qml" line="184"/>
        <source>PNG files (*.png)</source>
        <translation>Файлы PNG (*.png)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerTab.qml" line="232"/>
        <source>View history</source>
        <translation>История</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerTab.qml" line="285"/>
        <source>Run scanner</source>
        <translation>Запустить сканер</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerTab.qml" line="347"/>
        <source>No scanner run yet</source>
        <translation>Сканер ещё не запускался</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerTab.qml" line="348"/>
        <source>Run scanner to analyze your connection without Quorvel. Data will appear.</source>
        <translation>Запустите сканер, чтобы проанализировать подключение без Quorvel, — здесь появятся данные.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerTab.qml" line="349"/>
        <source>Ready to start? &lt;a href=&quot;#&quot;&gt;Run scanner&lt;/a&gt;</source>
        <translation>Готовы начать? &lt;a href=&quot;#&quot;&gt;Запустить сканер&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>Scripts</name>
    <message>
        <location filename="../qml/quorvel/content/Scripts.js" line="27"/>
        <source>Game</source>
        <translation>Игра</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/Scripts.js" line="28"/>
        <source>Browser</source>
        <translation>Браузер</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/Scripts.js" line="29"/>
        <source>Voice</source>
        <translation>Голосовая связь</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/Scripts.js" line="30"/>
        <source>Launcher</source>
        <translation>Лаунчер</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/Scripts.js" line="31"/>
        <source>Streaming</source>
        <translation>Стриминг</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/Scripts.js" line="32"/>
        <source>Emulator</source>
        <translation>Эмулятор</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/Scripts.js" line="53"/>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/Scripts.js" line="53"/>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/Scripts.js" line="53"/>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/Scripts.js" line="53"/>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/Scripts.js" line="53"/>
        <source>TB</source>
        <translation>TB</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/Scripts.js" line="54"/>
        <source>PB</source>
        <translation>PB</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/Scripts.js" line="187"/>
        <source>Authenticating your access</source>
        <translation>Проверка доступа</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/Scripts.js" line="188"/>
        <source>Please wait or &lt;a href=&quot;%1&quot;&gt; proceed without auto-login &lt;/a&gt;</source>
        <translation>Подождите или &lt;a href=&quot;%1&quot;&gt; продолжите без автовхода &lt;/a&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/Scripts.js" line="339"/>
        <source>interface_order_%1</source>
        <translation>%1-й</translation>
    </message>
</context>
<context>
    <name>ServerCardComponent</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="98"/>
        <source>Something went wrong!</source>
        <translation>Что-то пошло не так!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="99"/>
        <source>Unable to add this server. Please try again or contact support.</source>
        <translation>Не удалось добавить этот сервер. Повторите попытку или обратитесь в поддержку.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="132"/>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="132"/>
        <source>–</source>
        <translation>–</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="236"/>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="287"/>
        <source>ICMP</source>
        <translation>ICMP</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="288"/>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="289"/>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="363"/>
        <source>Ping</source>
        <translation>Пинг</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="365"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="386"/>
        <source>Average</source>
        <translation>Средний</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="368"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="389"/>
        <source>Lowest</source>
        <translation>Мин.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="371"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="392"/>
        <source>Highest</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="374"/>
        <source>Packet Loss</source>
        <translation>Потеря пакетов</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="375"/>
        <source>Rate</source>
        <translation>Доля</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="376"/>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="384"/>
        <source>Jitter</source>
        <translation>Джиттер</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="395"/>
        <source>Spikes</source>
        <translation>Скачки</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="396"/>
        <source>Count</source>
        <translation>Количество</translation>
    </message>
</context>
<context>
    <name>ServerCardsRow</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardsRow.qml" line="181"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardsRow.qml" line="332"/>
        <source>Add Server</source>
        <translation>Добавить сервер</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardsRow.qml" line="208"/>
        <source>ICMP (Default)</source>
        <translation>ICMP (по умолчанию)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardsRow.qml" line="208"/>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardsRow.qml" line="208"/>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardsRow.qml" line="227"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardsRow.qml" line="264"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardsRow.qml" line="277"/>
        <source>Insert Host or Server IP</source>
        <translation>Введите хост или IP сервера</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardsRow.qml" line="374"/>
        <source>Error!</source>
        <translation>Ошибка!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardsRow.qml" line="384"/>
        <source>Host already under monitoring.</source>
        <translation>Этот хост уже отслеживается.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardsRow.qml" line="398"/>
        <source>Try a different host or IP Address. &lt;a href=&quot;#&quot;&gt;Try again&lt;/a&gt;</source>
        <translation>Попробуйте другой хост или IP-адрес. &lt;a href=&quot;#&quot;&gt;Попробовать снова&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ServersDropdown</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="30"/>
        <source>North America</source>
        <translation>Северная Америка</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="31"/>
        <source>Europe</source>
        <translation>Европа</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="32"/>
        <source>Asia</source>
        <translation>Азия</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="33"/>
        <source>South America</source>
        <translation>Южная Америка</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="34"/>
        <source>Africa</source>
        <translation>Африка</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="35"/>
        <source>Oceania</source>
        <translation>Океания</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="80"/>
        <source>CUSTOM REGIONS</source>
        <translation>СВОИ РЕГИОНЫ</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="81"/>
        <source>REGIONS</source>
        <translation>РЕГИОНЫ</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="81"/>
        <source>SERVERS</source>
        <translation>СЕРВЕРЫ</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="120"/>
        <source>Update ping</source>
        <translation>Обновить пинг</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="125"/>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="212"/>
        <source>Search for a server</source>
        <translation>Поиск сервера</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="214"/>
        <source>Search for a custom region</source>
        <translation>Поиск своего региона</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="214"/>
        <source>Search for a region</source>
        <translation>Поиск региона</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="360"/>
        <source>RESULTS</source>
        <translation>РЕЗУЛЬТАТЫ</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="389"/>
        <source>No results</source>
        <translation>Нет результатов</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="391"/>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>Не удалось найти «%1».</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="393"/>
        <source>Not what you hoped for?</source>
        <translation>Не то, что нужно?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="393"/>
        <source>Help Center</source>
        <translation>Центр помощи</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="549"/>
        <source>(Recommended)</source>
        <translation>(Рекомендуется)</translation>
    </message>
</context>
<context>
    <name>SideMenu</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/SideMenu.qml" line="36"/>
        <location filename="../qml/quorvel/content/views/GamesLibrary/SideMenu.qml" line="41"/>
        <location filename="../qml/quorvel/content/views/GamesLibrary/SideMenu.qml" line="46"/>
        <location filename="../qml/quorvel/content/views/GamesLibrary/SideMenu.qml" line="51"/>
        <location filename="../qml/quorvel/content/views/GamesLibrary/SideMenu.qml" line="56"/>
        <location filename="../qml/quorvel/content/views/GamesLibrary/SideMenu.qml" line="61"/>
        <location filename="../qml/quorvel/content/views/GamesLibrary/SideMenu.qml" line="66"/>
        <source>Programs</source>
        <translation>Программы</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/SideMenu.qml" line="37"/>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/SideMenu.qml" line="42"/>
        <source>Games</source>
        <translation>Игры</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/SideMenu.qml" line="47"/>
        <source>Browser</source>
        <translation>Браузер</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/SideMenu.qml" line="52"/>
        <source>Voice</source>
        <translation>Голосовая связь</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/SideMenu.qml" line="57"/>
        <source>Launcher</source>
        <translation>Лаунчер</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/SideMenu.qml" line="62"/>
        <source>Streaming</source>
        <translation>Стриминг</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/SideMenu.qml" line="67"/>
        <source>Emulator</source>
        <translation>Эмулятор</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Sidebar.qml" line="34"/>
        <source>Home</source>
        <translation>Главная</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Sidebar.qml" line="43"/>
        <source>Connections</source>
        <translation>Подключения</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Sidebar.qml" line="52"/>
        <source>Library</source>
        <translation>Библиотека</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Sidebar.qml" line="61"/>
        <source>Community servers</source>
        <translation>Серверы сообщества</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Sidebar.qml" line="71"/>
        <source>Network Analyzer</source>
        <translation>Анализатор сети</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Sidebar.qml" line="80"/>
        <source>PC Boost</source>
        <translation>Ускорение ПК</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Sidebar.qml" line="90"/>
        <location filename="../qml/quorvel/content/views/Shared/SidebarModelDelegate.qml" line="32"/>
        <source>Multi internet</source>
        <translation>Мульти-интернет</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Sidebar.qml" line="99"/>
        <source>Traffic Shaper</source>
        <translation>Шейпер трафика</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Sidebar.qml" line="109"/>
        <source>General Settings</source>
        <translation>Общие настройки</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Sidebar.qml" line="119"/>
        <source>Help Center</source>
        <translation>Центр помощи</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Sidebar.qml" line="275"/>
        <source>Profile</source>
        <translation>Профиль</translation>
    </message>
</context>
<context>
    <name>StackRightOnboarding</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/StackRightOnboarding.qml" line="15"/>
        <source>See how &lt;font color=&apos;#EBECED&apos;&gt; your connection &lt;/font&gt; performs &lt;font color=&apos;#EBECED&apos;&gt;without Quorvel.&lt;/font&gt;</source>
        <translation>Узнайте, как &lt;font color=&apos;#EBECED&apos;&gt; ваше подключение &lt;/font&gt; работает &lt;font color=&apos;#EBECED&apos;&gt;без Quorvel.&lt;/font&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/StackRightOnboarding.qml" line="16"/>
        <source>Move forward to &lt;font color=&apos;#EBECED&apos;&gt;discover &lt;/font&gt; the issues &lt;font color=&apos;#EBECED&apos;&gt;we can help you &lt;/font&gt; identify with our &lt;font color=&apos;#EBECED&apos;&gt;three powerful tools &lt;/font&gt; for &lt;font color=&apos;#EBECED&apos;&gt;free.&lt;/font&gt;</source>
        <translation>Двигайтесь дальше, чтобы &lt;font color=&apos;#EBECED&apos;&gt;узнать, &lt;/font&gt; какие проблемы &lt;font color=&apos;#EBECED&apos;&gt;мы поможем вам &lt;/font&gt; выявить с помощью &lt;font color=&apos;#EBECED&apos;&gt;трёх мощных инструментов &lt;/font&gt; — &lt;font color=&apos;#EBECED&apos;&gt;бесплатно.&lt;/font&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/StackRightOnboarding.qml" line="19"/>
        <source>Not sure what&apos;s &lt;font color=&apos;#EBECED&apos;&gt;slowing down&lt;/font&gt; your &lt;font color=&apos;#EBECED&apos;&gt;internet?&lt;/font&gt;</source>
        <translation>Не знаете, что &lt;font color=&apos;#EBECED&apos;&gt;тормозит&lt;/font&gt; ваш &lt;font color=&apos;#EBECED&apos;&gt;интернет?&lt;/font&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/StackRightOnboarding.qml" line="20"/>
        <source>Lost in &lt;font color=&apos;#EBECED&apos;&gt;technical details &lt;/font&gt;trying to &lt;font color=&apos;#EBECED&apos;&gt;understand your connection&lt;/font&gt;?</source>
        <translation>Запутались в &lt;font color=&apos;#EBECED&apos;&gt;технических деталях, &lt;/font&gt;пытаясь &lt;font color=&apos;#EBECED&apos;&gt;разобраться в подключении&lt;/font&gt;?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/StackRightOnboarding.qml" line="23"/>
        <source>Can your &lt;font color=&apos;#EBECED&apos;&gt;internet &lt;/font&gt; plan &lt;font color=&apos;#EBECED&apos;&gt;keep up with your&#xa0;gaming &lt;/font&gt;?</source>
        <translation>Справляется ли ваш &lt;font color=&apos;#EBECED&apos;&gt;интернет-&lt;/font&gt;тариф &lt;font color=&apos;#EBECED&apos;&gt;с вашими играми&lt;/font&gt;?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/StackRightOnboarding.qml" line="24"/>
        <source>Not sure &lt;font color=&apos;#EBECED&apos;&gt;what affects &lt;/font&gt; your connection &lt;font color=&apos;#EBECED&apos;&gt; in different&#xa0;activities&lt;/font&gt;?</source>
        <translation>Не знаете, &lt;font color=&apos;#EBECED&apos;&gt;что влияет &lt;/font&gt; на подключение &lt;font color=&apos;#EBECED&apos;&gt; при разных задачах&lt;/font&gt;?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/StackRightOnboarding.qml" line="27"/>
        <source>Tired of &lt;font color=&apos;#EBECED&apos;&gt;joining servers &lt;/font&gt; only &lt;font color=&apos;#EBECED&apos;&gt;to find the ping high later &lt;/font&gt;?</source>
        <translation>Надоело &lt;font color=&apos;#EBECED&apos;&gt;заходить на серверы, &lt;/font&gt; чтобы &lt;font color=&apos;#EBECED&apos;&gt;потом обнаружить высокий пинг&lt;/font&gt;?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/StackRightOnboarding.qml" line="28"/>
        <source>Trying &lt;font color=&apos;#EBECED&apos;&gt;multiple servers &lt;/font&gt; just to find the &lt;font color=&apos;#EBECED&apos;&gt;best ping &lt;/font&gt;?</source>
        <translation>Перебираете &lt;font color=&apos;#EBECED&apos;&gt;множество серверов, &lt;/font&gt; чтобы найти &lt;font color=&apos;#EBECED&apos;&gt;лучший пинг&lt;/font&gt;?</translation>
    </message>
</context>
<context>
    <name>StatusTag</name>
    <message>
        <location filename="../qml/quorvel/content/components/StatusTag/StatusTag.qml" line="24"/>
        <source>Optimized</source>
        <translation>Оптимизировано</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/StatusTag/StatusTag.qml" line="24"/>
        <source>Available</source>
        <translation>Доступно</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/StatusTag/StatusTag.qml" line="24"/>
        <source>Unavailable</source>
        <translation>Недоступно</translation>
    </message>
</context>
<context>
    <name>SystemTweaksTab</name>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="38"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="121"/>
        <source>Attention — Before you enable High Performance</source>
        <translation>Внимание! Перед включением высокой производительности</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="39"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="125"/>
        <source>Yes, enable High Performance</source>
        <translation>Да, включить высокую производительность</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="40"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="122"/>
        <source>This mode applies multiple system tweaks. It will restart your network, disable the in-game overlay, and require a PC restart to finish applying all changes.</source>
        <translation>Этот режим применяет несколько системных твиков. Он перезапустит сеть, отключит внутриигровой оверлей и потребует перезагрузки ПК, чтобы применить все изменения.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="41"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="49"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="123"/>
        <source>Do you want to continue?</source>
        <translation>Продолжить?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="46"/>
        <source>Overlay conflict</source>
        <translation>Конфликт с оверлеем</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="47"/>
        <source>Continue anyway</source>
        <translation>Всё равно продолжить</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="48"/>
        <source>The &quot;in-game overlay&quot; is currently active. Enabling this feature will turn it off.</source>
        <translation>«Внутриигровой оверлей» сейчас активен. Включение этой функции отключит его.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="124"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>TasksTable</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/TasksTable.qml" line="35"/>
        <source>Process</source>
        <translation>Процесс</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/TasksTable.qml" line="35"/>
        <source>Detected</source>
        <translation>Обнаружен</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/TasksTable.qml" line="35"/>
        <source>Packets Sent</source>
        <translation>Отправлено пакетов</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/TasksTable.qml" line="35"/>
        <source>Packets Received</source>
        <translation>Получено пакетов</translation>
    </message>
</context>
<context>
    <name>ToggleSwitch</name>
    <message>
        <location filename="../qml/quorvel/content/components/ToggleSwitch/ToggleSwitch.qml" line="122"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>TrafficShaper</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml" line="72"/>
        <source>Set your bandwidth first</source>
        <translation>Сначала укажите пропускную способность</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml" line="75"/>
        <source>Priority changed!</source>
        <translation>Приоритет изменён!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml" line="75"/>
        <source>Your preferences have been saved.</source>
        <translation>Ваши настройки сохранены.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml" line="81"/>
        <source>Traffic shaper</source>
        <translation>Шейпер трафика</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml" line="192"/>
        <source>Reset priorities to default</source>
        <translation>Сбросить приоритеты</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml" line="193"/>
        <source>This will reset the priorities of all applications to the default (secondary priority). Your settings in &apos;my priorities&apos; will be removed.</source>
        <translation>Приоритеты всех приложений будут сброшены на значение по умолчанию (второстепенный приоритет). Ваши настройки в разделе «Мои приоритеты» будут удалены.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml" line="194"/>
        <source>Do you want to continue?</source>
        <translation>Продолжить?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml" line="195"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml" line="196"/>
        <source>Yes, reset</source>
        <translation>Да, сбросить</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml" line="204"/>
        <source>Priorities reset to default!</source>
        <translation>Приоритеты сброшены!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml" line="204"/>
        <source>Your preferences have been removed.</source>
        <translation>Ваши настройки удалены.</translation>
    </message>
</context>
<context>
    <name>TrafficShaperHeader</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperHeader.qml" line="36"/>
        <source>Limits speed for connections outside Quorvel</source>
        <translation>Ограничивает скорость подключений вне Quorvel</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperHeader.qml" line="81"/>
        <source>Turn off</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperHeader.qml" line="115"/>
        <source>Smart Mode</source>
        <translation>Умный режим</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperHeader.qml" line="124"/>
        <source>Smart mode enabled!</source>
        <translation>Умный режим включён!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperHeader.qml" line="125"/>
        <source>Traffic will now dynamically adjust based on your bandwidth conditions.</source>
        <translation>Теперь трафик будет динамически подстраиваться под пропускную способность.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperHeader.qml" line="127"/>
        <source>Smart mode disabled!</source>
        <translation>Умный режим отключён!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperHeader.qml" line="128"/>
        <source>Traffic will no longer dynamically adjust based on your bandwidth conditions.</source>
        <translation>Трафик больше не будет динамически подстраиваться под пропускную способность.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperHeader.qml" line="148"/>
        <source>Dynamically limits traffic based on your bandwidth usage, activating only when the proxy is slow.</source>
        <translation>Динамически ограничивает трафик в зависимости от использования канала и срабатывает, только когда прокси работает медленно.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperHeader.qml" line="186"/>
        <source>Reset priorities</source>
        <translation>Сбросить приоритеты</translation>
    </message>
</context>
<context>
    <name>TrafficShaperInitialState</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperInitialState.qml" line="25"/>
        <source>Traffic Shaper is not compatible with the “Dr.Web” software.</source>
        <translation>Шейпер трафика несовместим с программой «Dr.Web».</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperInitialState.qml" line="26"/>
        <source>To use this feature, you need to uninstall Dr.Web from your computer.&lt;br&gt; After removing it, restart your PC to use the Traffic Shaper.</source>
        <translation>Чтобы использовать эту функцию, удалите Dr.Web с компьютера.&lt;br&gt; После удаления перезагрузите ПК, чтобы пользоваться шейпером трафика.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperInitialState.qml" line="29"/>
        <source>Traffic Shaper is not supported in NDIS mode</source>
        <translation>Шейпер трафика не поддерживается в режиме NDIS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperInitialState.qml" line="30"/>
        <source>Switch to WFP mode in &lt;a href=&quot;settings&quot;&gt;Packets redirection method&lt;/a&gt; in General Settings to use Traffic Shaper.</source>
        <translation>Чтобы использовать шейпер трафика, переключитесь в режим WFP в разделе &lt;a href=&quot;settings&quot;&gt;Способ перенаправления&lt;/a&gt; в общих настройках.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperInitialState.qml" line="33"/>
        <source>Traffic Shaper cannot shape traffic now</source>
        <translation>Шейпер трафика сейчас не может управлять трафиком</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperInitialState.qml" line="37"/>
        <source>Click to turn on Traffic Shaper</source>
        <translation>Нажмите, чтобы включить шейпер трафика</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperInitialState.qml" line="38"/>
        <source>Reduce congestion and improve stability.</source>
        <translation>Снизьте перегрузку сети и повысьте стабильность.</translation>
    </message>
</context>
<context>
    <name>TrayNotificationTimer</name>
    <message>
        <location filename="../qml/quorvel/content/TrayNotificationTimer.qml" line="19"/>
        <source>There is a new message for you</source>
        <translation>У вас новое сообщение</translation>
    </message>
    <message numerus="yes">
        <location filename="../qml/quorvel/content/TrayNotificationTimer.qml" line="19"/>
        <source>%n new message(s)</source>
        <translation>
            <numerusform>%n новое сообщение</numerusform>
            <numerusform>%n новых сообщения</numerusform>
            <numerusform>%n новых сообщений</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TweakCard</name>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCard.qml" line="160"/>
        <source>Beta</source>
        <translation>Бета</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCard.qml" line="206"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCard.qml" line="269"/>
        <source>Not recommended if...</source>
        <translation>Не рекомендуется, если...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCard.qml" line="257"/>
        <source>Feature unavailable</source>
        <translation>Функция недоступна</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCard.qml" line="258"/>
        <source>You will need to restart your computer</source>
        <translation>Потребуется перезагрузить компьютер</translation>
    </message>
</context>
<context>
    <name>TweakCatalogue</name>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="15"/>
        <source>Reduce input lag</source>
        <translation>Снизить задержку ввода</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="16"/>
        <source>Reduces the steps that delay the image from appearing on screen, improving the overall sense of smoothness and control.</source>
        <translation>Сокращает этапы, задерживающие вывод изображения на экран, повышая ощущение плавности и контроля.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="17"/>
        <source>If you notice any negative impact, we recommend turning it off. This feature is in Beta and may behave differently depending on your setup.</source>
        <translation>Если заметите негативное влияние, рекомендуем отключить эту функцию. Она находится в бета-версии и может работать по-разному в зависимости от конфигурации.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="26"/>
        <source>Reduce keyboard input time</source>
        <translation>Ускорить отклик клавиатуры</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="27"/>
        <source>Decreases the key repeat interval through operating system settings.</source>
        <translation>Уменьшает интервал автоповтора клавиш через настройки операционной системы.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="28"/>
        <source>If you notice any negative impact, like the game acting as if you were pressing the same key twice, we recommend turning it off.</source>
        <translation>Если заметите негативное влияние, например игра реагирует так, будто вы нажали одну клавишу дважды, рекомендуем отключить функцию.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="37"/>
        <source>Turn off Windows performance counters</source>
        <translation>Отключить счётчики производительности Windows</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="38"/>
        <source>Disable Windows monitoring to free up CPU resources and improve game performance.</source>
        <translation>Отключает мониторинг Windows, чтобы освободить ресурсы CPU и повысить производительность в играх.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="39"/>
        <source>If you like seeing detailed system performance statistics while gaming or frequently adjusting your PC&apos;s performance, you might prefer to keep monitoring enabled.</source>
        <translation>Если вам нравится видеть подробную статистику производительности во время игры или вы часто настраиваете производительность ПК, возможно, мониторинг лучше оставить включённым.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="48"/>
        <source>Maximum performance for games</source>
        <translation>Максимальная производительность в играх</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="49"/>
        <source>Prioritizes processing for the game, minimizing the impact of other programs.</source>
        <translation>Отдаёт приоритет обработке игры, снижая влияние других программ.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="50"/>
        <source>If you already have a beast of a machine that runs everything on ultra, you might not even notice a difference. But who said you want to save energy, right?</source>
        <translation>Если у вас и так зверь-машина, которая тянет всё на ультрах, разницу можно и не заметить. Но кто сказал, что вы хотите экономить энергию?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="59"/>
        <source>Minimum priority for background processes</source>
        <translation>Минимальный приоритет фоновых процессов</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="60"/>
        <source>Lowers your own background programs&apos; priority for the game. System services are left alone.</source>
        <translation>Понижает приоритет ваших собственных фоновых программ в пользу игры. Системные службы не затрагиваются.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="61"/>
        <source>If you often use heavy programs alongside the game (such as recording or streaming), enabling minimum priority may impact the performance of those other tasks.</source>
        <translation>Если вы часто запускаете тяжёлые программы параллельно с игрой (например, для записи или стриминга), минимальный приоритет может снизить их производительность.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="70"/>
        <source>Turn off Network power-saving</source>
        <translation>Отключить энергосбережение сети</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="71"/>
        <source>Disables Network power-saving features to improve connection stability.</source>
        <translation>Отключает функции энергосбережения сети для более стабильного подключения.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="72"/>
        <source>If you&apos;re just browsing the web or watching streams, saving a bit of energy might be a good idea. But if your mission is to win, energy-saving mode could get in the way.</source>
        <translation>Если вы просто сидите в интернете или смотрите стримы, немного сэкономить энергию — неплохая идея. Но если ваша цель — побеждать, режим энергосбережения может помешать.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="81"/>
        <source>Turn off Game Bar background recordings</source>
        <translation>Отключить фоновую запись Game Bar</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="82"/>
        <source>Disables automatic recordings and captures to free up resources and improve FPS.</source>
        <translation>Отключает автоматическую запись и снимки, чтобы освободить ресурсы и повысить FPS.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="83"/>
        <source>If you enjoy automatically capturing your best plays and don&apos;t want to miss any epic clips, you might prefer to keep this feature enabled.</source>
        <translation>Если вам нравится автоматически записывать лучшие моменты и вы не хотите пропустить ни одного эпичного клипа, возможно, эту функцию лучше оставить включённой.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="92"/>
        <source>Keep all cores active</source>
        <translation>Все ядра активны</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="93"/>
        <source>Keeps all CPU cores active to ensure maximum performance.</source>
        <translation>Держит все ядра CPU активными для максимальной производительности.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="94"/>
        <source>If your goal is to save energy and you&apos;re playing something less demanding, you might not need all cores active all the time.</source>
        <translation>Если вы хотите экономить энергию и играете во что-то менее требовательное, все ядра постоянно могут и не понадобиться.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="103"/>
        <source>Turn off NTFS Last Access Time stamp</source>
        <translation>Отключить метку последнего доступа NTFS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="104"/>
        <source>Disables recent files logging to improve disk performance.</source>
        <translation>Отключает запись времени последнего доступа к файлам для ускорения работы диска.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="105"/>
        <source>If you use your PC for work with many files and need the access history for organization or backup, it&apos;s better to keep this enabled.</source>
        <translation>Если вы работаете на ПК с большим количеством файлов и вам нужна история доступа для упорядочивания или резервного копирования, лучше оставить функцию включённой.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="114"/>
        <source>Turn off SuperFetch</source>
        <translation>Отключить SuperFetch</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="115"/>
        <source>Disable SuperFetch to free up more RAM for the game.</source>
        <translation>Отключите SuperFetch, чтобы освободить больше ОЗУ для игры.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="116"/>
        <source>If you frequently switch quickly between multiple programs and games, disabling this feature may cause them to load more slowly when not in use.</source>
        <translation>Если вы часто быстро переключаетесь между программами и играми, после отключения они могут дольше загружаться, когда не используются.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="125"/>
        <source>Turn off Windows file indexing</source>
        <translation>Отключить индексирование файлов Windows</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="126"/>
        <source>Disable Windows file indexing, freeing up the disk for other activities.</source>
        <translation>Отключите индексирование файлов Windows, чтобы освободить диск для других задач.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="127"/>
        <source>If you frequently use quick search to find files on your PC and rely on it for work or productivity, you might prefer to keep indexing enabled.</source>
        <translation>Если вы часто пользуетесь быстрым поиском файлов на ПК и полагаетесь на него в работе, возможно, индексирование лучше оставить включённым.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="136"/>
        <source>Ultimate performance mode</source>
        <translation>Режим максимальной производительности</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="137"/>
        <source>Enable Ultimate performance power plan.</source>
        <translation>Включите схему электропитания «Максимальная производительность».</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="138"/>
        <source>If you&apos;re using a laptop unplugged or need to reduce energy consumption, this feature may significantly increase power usage, affecting battery life.</source>
        <translation>Если вы используете ноутбук без зарядки или вам нужно снизить энергопотребление, эта функция может значительно увеличить расход энергии и сократить время работы от батареи.</translation>
    </message>
</context>
<context>
    <name>WarningRoute</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/WarningRoute.qml" line="38"/>
        <source>We don&apos;t recommend using only one route unless you have limited bandwidth. &lt;b&gt; Your game experience may suffer &lt;/b&gt;</source>
        <translation>Мы не рекомендуем использовать только один маршрут, если только у вас не ограничен канал. &lt;b&gt; Качество игры может пострадать &lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>WindowMessages</name>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="160"/>
        <source>Restart your computer to apply the changes.</source>
        <translation>Перезагрузите компьютер, чтобы применить изменения.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="160"/>
        <source>Restart</source>
        <translation>Перезагрузить</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="161"/>
        <source>Some system tweaks require a restart to take effect.</source>
        <translation>Некоторые системные твики вступают в силу только после перезагрузки.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="181"/>
        <source>No internet connection detected.</source>
        <translation>Интернет-подключение не обнаружено.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="181"/>
        <source>Help center</source>
        <translation>Центр помощи</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="182"/>
        <source>Check your connection or contact your internet provider. If your internet is working, please reach out to our support team.</source>
        <translation>Проверьте подключение или обратитесь к интернет-провайдеру. Если интернет работает, свяжитесь с нашей поддержкой.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="192"/>
        <source>Multi Internet needs attention — inactive status.</source>
        <translation>Мульти-интернет требует внимания: он неактивен.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="193"/>
        <source>The %1 interface disconnected; only %2 active interface remains. 

Open Multi Internet to check.</source>
        <translation>Интерфейс %1 отключён; активных интерфейсов осталось: %2. 

Откройте Мульти-интернет, чтобы проверить.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="196"/>
        <source>The %1 interface disconnected; only %2 active interface remains. </source>
        <translation>Интерфейс %1 отключён; активных интерфейсов осталось: %2. </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="197"/>
        <source>&lt;a href=&quot;mi&quot;&gt;Open Multi Internet&lt;/a&gt; to check.</source>
        <translation>&lt;a href=&quot;mi&quot;&gt;Откройте Мульти-интернет&lt;/a&gt;, чтобы проверить.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="207"/>
        <source>Game requested!</source>
        <translation>Игра запрошена!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="207"/>
        <source>We&apos;ll take a look at your request soon.</source>
        <translation>Мы скоро рассмотрим ваш запрос.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="209"/>
        <source>Request limit reached</source>
        <translation>Достигнут лимит запросов</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="209"/>
        <source>You&apos;ve hit the limit. Try again in 24 hours.</source>
        <translation>Вы достигли лимита. Повторите попытку через 24 часа.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="211"/>
        <source>Something went wrong!</source>
        <translation>Что-то пошло не так!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="212"/>
        <source>Unable to send the request. Please try again or contact support.</source>
        <translation>Не удалось отправить запрос. Повторите попытку или обратитесь в поддержку.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="260"/>
        <source>Could not discover network by using all available methods</source>
        <translation>Не удалось исследовать сеть ни одним из доступных методов</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="261"/>
        <source>Get in touch</source>
        <translation>Связаться</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="261"/>
        <source>Quorvel may work improperly. Please contact the support.</source>
        <translation>Quorvel может работать некорректно. Обратитесь в поддержку.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../app/startup.cpp" line="113"/>
        <source>Verify proxy rule file</source>
        <translation>Проверка файла правил прокси</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>a file size limit</source>
        <translation>ограничение размера файла</translation>
    </message>
    <message>
        <source>an address space limit</source>
        <translation>ограничение адресного пространства</translation>
    </message>
    <message>
        <source>a data size limit</source>
        <translation>ограничение размера данных</translation>
    </message>
    <message>
        <source>a stack size limit</source>
        <translation>ограничение размера стека</translation>
    </message>
    <message>
        <source>an open files limit</source>
        <translation>ограничение числа открытых файлов</translation>
    </message>
    <message>
        <source>a processes limit</source>
        <translation>ограничение числа процессов</translation>
    </message>
    <message>
        <source>a processor time limit</source>
        <translation>ограничение процессорного времени</translation>
    </message>
    <message>
        <source>the capture helper&apos;s systemd unit gives it %1 of %2, below the %3 it needs to record and undo its changes: raise it in the unit</source>
        <translation>юнит systemd помощника захвата даёт ему %1 в %2, меньше %3, нужных ему, чтобы записывать и отменять свои изменения: увеличьте его в юните</translation>
    </message>
    <message>
        <source>the capture helper was started with %1 of %2, below the %3 it needs to record and undo its changes: start the capture helper without that limit</source>
        <translation>помощник захвата запущен с %1 в %2, меньше %3, нужных ему, чтобы записывать и отменять свои изменения: запустите помощник захвата без этого ограничения</translation>
    </message>
    <message>
        <source>the capture helper cannot give its record folder %1 to %2</source>
        <translation>помощник захвата не может передать свою папку записей %1 пользователю %2</translation>
    </message>
    <message>
        <source>the capture helper cannot read its capabilities: %1</source>
        <translation>помощник захвата не может прочитать свои возможности (capabilities): %1</translation>
    </message>
    <message>
        <source>the capture helper listens only in a folder that is root&apos;s and that nobody else may write to, and %1 is not</source>
        <translation>помощник захвата слушает только в папке, которая принадлежит root и в которую больше никто не может писать, а %1 не такова</translation>
    </message>
    <message>
        <source>the capture helper serves the network namespace %1 only, and this program&apos;s socket was made in another one</source>
        <translation>помощник захвата обслуживает только сетевое пространство имён %1, а сокет этой программы создан в другом</translation>
    </message>
    <message>
        <location filename="../../platform/cpu_latency_hold.cpp" line="23"/>
        <source>this kernel offers no CPU latency request</source>
        <translation>это ядро не поддерживает запрос задержки процессора</translation>
    </message>
    <message>
        <location filename="../../platform/cpu_latency_hold.cpp" line="26"/>
        <source>keeping the processors awake needs write access to the CPU latency device (root)</source>
        <translation>чтобы не давать процессорам засыпать, нужен доступ на запись к устройству задержки процессора (root)</translation>
    </message>
    <message>
        <location filename="../../platform/energy_efficient_ethernet.cpp" line="71"/>
        <source>switching Energy-Efficient Ethernet needs the CAP_NET_ADMIN capability</source>
        <translation>для переключения Energy-Efficient Ethernet нужна возможность CAP_NET_ADMIN</translation>
    </message>
    <message>
        <location filename="../../platform/keyboard_repeat.cpp" line="118"/>
        <source>under Wayland the compositor sets the keyboard&apos;s repeat: quick keys need an X11 session</source>
        <translation>в Wayland повтор клавиш задаёт композитор: быстрым клавишам нужен сеанс X11</translation>
    </message>
    <message>
        <location filename="../../platform/keyboard_repeat.cpp" line="124"/>
        <source>quick keys need an X11 display</source>
        <translation>быстрым клавишам нужен дисплей X11</translation>
    </message>
    <message>
        <location filename="../../platform/keyboard_repeat.cpp" line="128"/>
        <source>the X11 display has no keyboard extension (XKB)</source>
        <translation>у дисплея X11 нет расширения клавиатуры (XKB)</translation>
    </message>
    <message>
        <location filename="../../platform/timer_slack.cpp" line="29"/>
        <source>this kernel does not let a program set another one&apos;s timer slack</source>
        <translation>это ядро не позволяет программе задавать запас таймера другой программы</translation>
    </message>
    <message>
        <location filename="../../platform/timer_slack.cpp" line="33"/>
        <source>setting a game&apos;s timer slack needs the CAP_SYS_NICE capability</source>
        <translation>чтобы задать запас таймера игры, нужна возможность CAP_SYS_NICE</translation>
    </message>
    <message>
        <location filename="../../platform/windows_tweaks.cpp" line="16"/>
        <source>not available on Linux</source>
        <translation>недоступно в Linux</translation>
    </message>
    <message>
        <location filename="../../platform/capture_backends.cpp" line="47"/>
        <source>/dev/net/tun does not open for this user: %1</source>
        <translation>/dev/net/tun не открывается для этого пользователя: %1</translation>
    </message>
    <message>
        <location filename="../../platform/command_runner.cpp" line="63"/>
        <source>refused to run a command without an absolute path: %1</source>
        <translation>команда без абсолютного пути не запускается: %1</translation>
    </message>
    <message>
        <location filename="../../platform/command_runner.cpp" line="98"/>
        <source>%1: no end within %2 ms</source>
        <translation>%1: не завершилась за %2 мс</translation>
    </message>
    <message>
        <location filename="../../platform/command_runner.cpp" line="101"/>
        <source>exit status %1</source>
        <translation>код выхода %1</translation>
    </message>
    <message>
        <location filename="../../platform/command_runner.cpp" line="103"/>
        <location filename="../../platform/termination_signals.cpp" line="118"/>
        <source>signal %1</source>
        <translation>сигнал %1</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="48"/>
        <source>The key folder &apos;%1&apos; belongs to another user</source>
        <translation>Папка ключей «%1» принадлежит другому пользователю</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="49"/>
        <source>The key file &apos;%1&apos; belongs to another user</source>
        <translation>Файл ключа «%1» принадлежит другому пользователю</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="53"/>
        <source>The key folder &apos;%1&apos; is open to other users</source>
        <translation>Папка ключей «%1» открыта другим пользователям</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="54"/>
        <source>The key file &apos;%1&apos; is open to other users</source>
        <translation>Файл ключа «%1» открыт другим пользователям</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="63"/>
        <location filename="../../platform/data_protector.cpp" line="76"/>
        <source>Cannot inspect the key folder &apos;%1&apos;: %2</source>
        <translation>Не удаётся проверить папку ключей «%1»: %2</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="72"/>
        <source>Cannot create the key folder &apos;%1&apos;: %2</source>
        <translation>Не удаётся создать папку ключей «%1»: %2</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="81"/>
        <source>The key folder &apos;%1&apos; is not a folder</source>
        <translation>Папка ключей «%1» не является папкой</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="106"/>
        <source>Cannot make a random key</source>
        <translation>Не удаётся создать случайный ключ</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="115"/>
        <source>Cannot create the key file &apos;%1&apos;: %2</source>
        <translation>Не удаётся создать файл ключа «%1»: %2</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="125"/>
        <source>Cannot write the key file &apos;%1&apos;: %2</source>
        <translation>Не удаётся записать файл ключа «%1»: %2</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="134"/>
        <source>Cannot put the key file in place &apos;%1&apos;: %2</source>
        <translation>Не удаётся поместить файл ключа на место «%1»: %2</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="181"/>
        <source>Cannot open the key file &apos;%1&apos;: %2</source>
        <translation>Не удаётся открыть файл ключа «%1»: %2</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="185"/>
        <source>Cannot inspect the key file &apos;%1&apos;: %2</source>
        <translation>Не удаётся проверить файл ключа «%1»: %2</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="189"/>
        <source>The key file &apos;%1&apos; is not a key</source>
        <translation>Файл ключа «%1» не является ключом</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="194"/>
        <source>Cannot read the key file &apos;%1&apos;: %2</source>
        <translation>Не удаётся прочитать файл ключа «%1»: %2</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="204"/>
        <source>Cannot make a random nonce</source>
        <translation>Не удаётся создать случайный nonce</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="232"/>
        <source>Cannot encrypt the data</source>
        <translation>Не удаётся зашифровать данные</translation>
    </message>
    <message>
        <location filename="../../platform/debian_package.cpp" line="178"/>
        <source>dpkg-deb gave no Package and Version fields</source>
        <translation>dpkg-deb не выдал поля Package и Version</translation>
    </message>
    <message>
        <location filename="../../platform/executable_icon_source.cpp" line="14"/>
        <source>The file does not exist</source>
        <translation>Файл не существует</translation>
    </message>
    <message>
        <location filename="../../platform/executable_icon_source.cpp" line="22"/>
        <source>The desktop has no icon for this type of file</source>
        <translation>У рабочего стола нет значка для этого типа файлов</translation>
    </message>
    <message>
        <location filename="../../platform/firewall.cpp" line="9"/>
        <source>Firewall rule &quot;%1&quot; for %2 has no effect on this platform</source>
        <translation>Правило брандмауэра &quot;%1&quot; для %2 не действует на этой платформе</translation>
    </message>
    <message>
        <location filename="../../platform/firewall.cpp" line="14"/>
        <source>Firewall rule &quot;%1&quot; is not removed: firewall rules have no effect on this platform</source>
        <translation>Правило брандмауэра &quot;%1&quot; не удаляется: правила брандмауэра не действуют на этой платформе</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_machine_settings.cpp" line="100"/>
        <source>no interface %1 in the capture helper&apos;s network namespace</source>
        <translation>в сетевом пространстве имён помощника захвата нет интерфейса %1</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_machine_settings.cpp" line="110"/>
        <location filename="../../helper/capture_helper_machine_settings.cpp" line="289"/>
        <location filename="../../platform/interface_metrics.cpp" line="142"/>
        <location filename="../../platform/interface_metrics.cpp" line="160"/>
        <source>reading the default routes failed: %1 (%2)</source>
        <translation>не удалось прочитать маршруты по умолчанию: %1 (%2)</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_machine_settings.cpp" line="130"/>
        <source>the default routes of interface %1: %2</source>
        <translation>маршруты по умолчанию интерфейса %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_machine_settings.cpp" line="188"/>
        <source>no interface &quot;%1&quot; in the capture helper&apos;s network namespace</source>
        <translation>в сетевом пространстве имён помощника захвата нет интерфейса «%1»</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_machine_settings.cpp" line="194"/>
        <location filename="../../helper/capture_helper_machine_settings.cpp" line="201"/>
        <source>Energy-Efficient Ethernet of %1: %2</source>
        <translation>Energy-Efficient Ethernet для %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_machine_settings.cpp" line="216"/>
        <source>switching Energy-Efficient Ethernet of %1: %2</source>
        <translation>переключение Energy-Efficient Ethernet для %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_machine_settings.cpp" line="321"/>
        <location filename="../../helper/helper_record_tools.cpp" line="166"/>
        <source>restoring Energy-Efficient Ethernet of %1: %2</source>
        <translation>восстановление Energy-Efficient Ethernet для %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_machine_settings.cpp" line="340"/>
        <source>this capture helper changes no machine-wide setting</source>
        <translation>этот помощник захвата не меняет общесистемных настроек</translation>
    </message>
    <message>
        <location filename="../../platform/interface_metrics.cpp" line="178"/>
        <source>the default route through %1 uses a nexthop object, which a new metric would lose: it is left as it is</source>
        <translation>маршрут по умолчанию через %1 использует объект nexthop, который новая метрика потеряла бы: он оставлен как есть</translation>
    </message>
    <message>
        <location filename="../../platform/interface_metrics.cpp" line="185"/>
        <source>the default route through %1 expires (learned from a router&apos;s advertisements), which a new metric would lose: it is left as it is</source>
        <translation>маршрут по умолчанию через %1 истекает (получен из объявлений маршрутизатора), что новая метрика потеряла бы: он оставлен как есть</translation>
    </message>
    <message>
        <location filename="../../platform/interface_metrics.cpp" line="203"/>
        <source>adding the route failed: %1 (%2)</source>
        <translation>не удалось добавить маршрут: %1 (%2)</translation>
    </message>
    <message>
        <location filename="../../platform/interface_metrics.cpp" line="209"/>
        <source>removing the old route failed: %1 (%2)</source>
        <translation>не удалось удалить старый маршрут: %1 (%2)</translation>
    </message>
    <message>
        <location filename="../../platform/network_interface_list.cpp" line="269"/>
        <source>the address dump failed: %1</source>
        <translation>не удалось получить список адресов: %1</translation>
    </message>
    <message>
        <location filename="../../platform/output_file.cpp" line="29"/>
        <source>it is a symbolic link</source>
        <translation>это символическая ссылка</translation>
    </message>
    <message>
        <location filename="../../platform/output_file.cpp" line="30"/>
        <location filename="../../platform/output_file.cpp" line="39"/>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <location filename="../../platform/output_file.cpp" line="42"/>
        <source>it belongs to another user</source>
        <translation>он принадлежит другому пользователю</translation>
    </message>
    <message>
        <location filename="../../platform/owner_lock.cpp" line="192"/>
        <source>held by user %1 (uid %2), pid %3</source>
        <translation>удерживается пользователем %1 (uid %2), pid %3</translation>
    </message>
    <message>
        <location filename="../../platform/owner_lock.cpp" line="195"/>
        <source>held by uid %1, pid %2</source>
        <translation>удерживается uid %1, pid %2</translation>
    </message>
    <message>
        <location filename="../../platform/owner_lock.cpp" line="211"/>
        <source>the owner lock&apos;s name is too long</source>
        <translation>имя блокировки владельца слишком длинное</translation>
    </message>
    <message>
        <location filename="../../platform/owner_lock.cpp" line="229"/>
        <source>taking the owner lock needs the CAP_NET_ADMIN capability</source>
        <translation>для взятия блокировки владельца нужна возможность CAP_NET_ADMIN</translation>
    </message>
    <message>
        <location filename="../../platform/owner_lock.cpp" line="232"/>
        <source>another instance holds it</source>
        <translation>её удерживает другой экземпляр</translation>
    </message>
    <message>
        <location filename="../../platform/package_signature.cpp" line="40"/>
        <source>not a regular file</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <location filename="../../platform/package_signature.cpp" line="105"/>
        <source>the signature is not an Ed25519 signature</source>
        <translation>подпись не является подписью Ed25519</translation>
    </message>
    <message>
        <location filename="../../platform/package_signature.cpp" line="110"/>
        <source>the publisher&apos;s key is not a PEM public key</source>
        <translation>ключ издателя не является открытым ключом PEM</translation>
    </message>
    <message>
        <location filename="../../platform/package_signature.cpp" line="113"/>
        <source>the publisher&apos;s key is not an Ed25519 key</source>
        <translation>ключ издателя не является ключом Ed25519</translation>
    </message>
    <message>
        <location filename="../../platform/package_signature.cpp" line="117"/>
        <source>the package cannot be read: %1</source>
        <translation>не удаётся прочитать пакет: %1</translation>
    </message>
    <message>
        <location filename="../../platform/package_signature.cpp" line="122"/>
        <source>the signature cannot be checked</source>
        <translation>не удаётся проверить подпись</translation>
    </message>
    <message>
        <location filename="../../platform/package_signature.cpp" line="126"/>
        <source>the signature does not match the publisher&apos;s key</source>
        <translation>подпись не соответствует ключу издателя</translation>
    </message>
    <message>
        <location filename="../../platform/power_profiles_daemon.cpp" line="30"/>
        <source>the power-profiles daemon answered ActiveProfile with no text</source>
        <translation>служба power-profiles ответила на ActiveProfile без текста</translation>
    </message>
    <message>
        <location filename="../../platform/power_profiles_daemon.cpp" line="46"/>
        <source>the system bus is not connected</source>
        <translation>системная шина не подключена</translation>
    </message>
    <message>
        <location filename="../../platform/route_dump.cpp" line="173"/>
        <source>a datagram after the end of the dump</source>
        <translation>датаграмма после конца выдачи</translation>
    </message>
    <message>
        <location filename="../../platform/route_dump.cpp" line="178"/>
        <location filename="../../platform/route_dump.cpp" line="182"/>
        <source>a truncated netlink message</source>
        <translation>усечённое сообщение netlink</translation>
    </message>
    <message>
        <location filename="../../platform/route_dump.cpp" line="186"/>
        <source>a netlink message of another request (sequence %1)</source>
        <translation>сообщение netlink другого запроса (номер %1)</translation>
    </message>
    <message>
        <location filename="../../platform/route_dump.cpp" line="191"/>
        <source>the route dump was interrupted by a change</source>
        <translation>выдача маршрутов прервана изменением</translation>
    </message>
    <message>
        <location filename="../../platform/route_dump.cpp" line="201"/>
        <source>the route dump failed, error %1</source>
        <translation>выдача маршрутов не удалась, ошибка %1</translation>
    </message>
    <message>
        <location filename="../../platform/route_dump.cpp" line="209"/>
        <source>data after the end of the dump</source>
        <translation>данные после конца выдачи</translation>
    </message>
    <message>
        <location filename="../../platform/route_dump.cpp" line="212"/>
        <source>a truncated netlink error</source>
        <translation>усечённая ошибка netlink</translation>
    </message>
    <message>
        <location filename="../../platform/route_dump.cpp" line="216"/>
        <source>the route dump was refused, error %1</source>
        <translation>в выдаче маршрутов отказано, ошибка %1</translation>
    </message>
    <message>
        <location filename="../../platform/route_dump.cpp" line="224"/>
        <source>a truncated route message</source>
        <translation>усечённое сообщение о маршруте</translation>
    </message>
    <message>
        <location filename="../../platform/runtime_directory.cpp" line="26"/>
        <source>%1 is not a directory</source>
        <translation>%1 не является папкой</translation>
    </message>
    <message>
        <location filename="../../platform/runtime_directory.cpp" line="30"/>
        <source>%1 belongs to another user</source>
        <translation>%1 принадлежит другому пользователю</translation>
    </message>
    <message>
        <location filename="../../platform/runtime_directory.cpp" line="34"/>
        <source>%1 can be changed by other users</source>
        <translation>%1 могут изменять другие пользователи</translation>
    </message>
    <message>
        <location filename="../../platform/runtime_directory.cpp" line="76"/>
        <source>Refused the runtime folder: %1</source>
        <translation>Папка времени выполнения отклонена: %1</translation>
    </message>
    <message>
        <location filename="../../platform/runtime_directory.cpp" line="84"/>
        <source>%1 is not an absolute path</source>
        <translation>%1 — не абсолютный путь</translation>
    </message>
    <message>
        <location filename="../../platform/termination_signals.cpp" line="61"/>
        <source>the termination signals are already taken</source>
        <translation>сигналы завершения уже заняты</translation>
    </message>
    <message>
        <location filename="../../platform/tun_device_rights.cpp" line="141"/>
        <source>an administrator makes it for you with &quot;sudo ip tuntap add mode tun user %1 name %2&quot; and &quot;sudo ip link set %2 up&quot;</source>
        <translation>администратор создаст его для вас командами &quot;sudo ip tuntap add mode tun user %1 name %2&quot; и &quot;sudo ip link set %2 up&quot;</translation>
    </message>
    <message>
        <location filename="../../platform/tun_device_rights.cpp" line="149"/>
        <source>there is no TUN device %1 and only an administrator can make one: %2</source>
        <translation>устройства TUN %1 нет, и создать его может только администратор: %2</translation>
    </message>
    <message>
        <location filename="../../platform/tun_device_rights.cpp" line="156"/>
        <source>cannot read the network device %1</source>
        <translation>не удаётся прочитать сетевое устройство %1</translation>
    </message>
    <message>
        <location filename="../../platform/tun_device_rights.cpp" line="159"/>
        <source>%1 is not a TUN device</source>
        <translation>%1 не является устройством TUN</translation>
    </message>
    <message>
        <location filename="../../platform/tun_device_rights.cpp" line="164"/>
        <source>the TUN device %1 is not this user&apos;s: %2 (after &quot;sudo ip tuntap del mode tun name %1&quot;)</source>
        <translation>устройство TUN %1 не принадлежит этому пользователю: %2 (после &quot;sudo ip tuntap del mode tun name %1&quot;)</translation>
    </message>
    <message>
        <location filename="../../platform/tun_device_rights.cpp" line="170"/>
        <source>the TUN device %1 has an MTU of %2, not %3: an administrator runs &quot;sudo ip link set %1 mtu %3&quot;</source>
        <translation>у устройства TUN %1 MTU %2, а не %3: администратор выполняет &quot;sudo ip link set %1 mtu %3&quot;</translation>
    </message>
    <message>
        <location filename="../../platform/tun_device_rights.cpp" line="177"/>
        <source>the TUN device %1 is down: an administrator runs &quot;sudo ip link set %1 up&quot;</source>
        <translation>устройство TUN %1 отключено: администратор выполняет &quot;sudo ip link set %1 up&quot;</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="73"/>
        <source>MTU of %1</source>
        <translation>MTU %1</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="85"/>
        <source>queue length of %1</source>
        <translation>длина очереди %1</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="89"/>
        <source>flags of %1</source>
        <translation>флаги %1</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="93"/>
        <source>bringing up %1</source>
        <translation>включение %1</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="126"/>
        <source>TUN device %1</source>
        <translation>устройство TUN %1</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="151"/>
        <source>line %1</source>
        <translation>строка %1</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="154"/>
        <source>%1: expected NAME = VALUE</source>
        <translation>%1: ожидалось NAME = VALUE</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="162"/>
        <source>%1: unknown setting &quot;%2&quot;</source>
        <translation>%1: неизвестный параметр &quot;%2&quot;</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="165"/>
        <source>%1: %2 is set twice</source>
        <translation>%1: %2 задан дважды</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="168"/>
        <source>%1: &quot;%2&quot; is not a network device name</source>
        <translation>%1: &quot;%2&quot; — не имя сетевого устройства</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="174"/>
        <source>both stack_device and wire_device are needed</source>
        <translation>нужны и stack_device, и wire_device</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="177"/>
        <source>stack_device and wire_device must differ</source>
        <translation>stack_device и wire_device должны различаться</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="185"/>
        <source>cannot read %1</source>
        <translation>не удаётся прочитать %1</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="193"/>
        <source>%1 is too long for a configuration</source>
        <translation>%1 слишком длинный для конфигурации</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="208"/>
        <source>the TUN pair needs two different device names</source>
        <translation>паре TUN нужны два разных имени устройств</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="231"/>
        <source>forwarding thread: %1</source>
        <translation>поток пересылки: %1</translation>
    </message>
    <message>
        <location filename="../../platform/network_adapters.cpp" line="98"/>
        <source>%1: no network device of this network namespace</source>
        <translation>%1: нет такого сетевого устройства в этом сетевом пространстве имён</translation>
    </message>
    <message>
        <location filename="../../platform/network_adapters.cpp" line="114"/>
        <source>%1: %2 shows another network namespace&apos;s device of that name</source>
        <translation>%1: %2 показывает одноимённое устройство другого сетевого пространства имён</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_service.cpp" line="361"/>
        <source>the program left more than %1 of the capture helper&apos;s events unanswered</source>
        <translation>программа оставила без ответа более %1 событий помощника захвата</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_service.cpp" line="403"/>
        <location filename="../../helper/capture_helper_service.cpp" line="649"/>
        <source>a message for no waiting event, or one that does not read</source>
        <translation>сообщение без ожидающего события или нечитаемое сообщение</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_service.cpp" line="494"/>
        <source>the capture already runs</source>
        <translation>захват уже запущен</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_service.cpp" line="502"/>
        <location filename="../../helper/capture_helper_service.cpp" line="674"/>
        <source>the capture helper acts only for user %1, not %2</source>
        <translation>помощник захвата работает только для пользователя %1, а не %2</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_service.cpp" line="667"/>
        <source>a message of type %1 that is no request or does not read</source>
        <translation>сообщение типа %1, не являющееся запросом или нечитаемое</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_service.cpp" line="683"/>
        <source>a request before the hello</source>
        <translation>запрос до приветствия</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_service.cpp" line="745"/>
        <source>poll failed: %1</source>
        <translation>сбой poll: %1</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_service.cpp" line="750"/>
        <source>asked to stop</source>
        <translation>получен запрос на остановку</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_service.cpp" line="773"/>
        <source>a message larger than %1 bytes</source>
        <translation>сообщение больше %1 байт</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_shaping.cpp" line="116"/>
        <source>the capture&apos;s own traffic control runs</source>
        <translation>работает собственное управление трафиком захвата</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_shaping.cpp" line="117"/>
        <source>traffic control is open already</source>
        <translation>управление трафиком уже открыто</translation>
    </message>
    <message>
        <location filename="../../helper/conntrack_entries.cpp" line="115"/>
        <source>deleting a connection-tracking entry: %1</source>
        <translation>удаление записи отслеживания соединений: %1</translation>
    </message>
    <message>
        <location filename="../../helper/conntrack_entries.cpp" line="134"/>
        <source>deleting connection-tracking entries: %1</source>
        <translation>удаление записей отслеживания соединений: %1</translation>
    </message>
    <message>
        <location filename="../../helper/conntrack_entries.cpp" line="163"/>
        <source>reading a connection-tracking entry: %1</source>
        <translation>чтение записи отслеживания соединений: %1</translation>
    </message>
    <message>
        <location filename="../../helper/conntrack_entries.cpp" line="179"/>
        <source>clearing a connection-tracking entry&apos;s mark: %1</source>
        <translation>сброс метки записи отслеживания соединений: %1</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record_tools.cpp" line="127"/>
        <source>reading the default routes failed (%1)</source>
        <translation>не удалось прочитать маршруты по умолчанию (%1)</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record_tools.cpp" line="250"/>
        <source>&quot;%1&quot; is no table of the capture</source>
        <translation>«%1» — не таблица захвата</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record_tools.cpp" line="306"/>
        <source>queue %1 is no queue of the capture for user %2</source>
        <translation>очередь %1 — не очередь захвата для пользователя %2</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record_tools.cpp" line="344"/>
        <location filename="../../helper/tc_flow_control.cpp" line="177"/>
        <source>the tc and ip tools of iproute2 are not installed</source>
        <translation>утилиты tc и ip из iproute2 не установлены</translation>
    </message>
    <message>
        <location filename="../../helper/helper_supervisor.cpp" line="173"/>
        <source>the capture helper has no supervisor to hold &quot;%1&quot;</source>
        <translation>у помощника захвата нет супервизора, чтобы удерживать «%1»</translation>
    </message>
    <message>
        <location filename="../../helper/helper_supervisor.cpp" line="177"/>
        <source>no lock may be named &quot;%1&quot;</source>
        <translation>блокировка не может называться «%1»</translation>
    </message>
    <message>
        <location filename="../../helper/helper_supervisor.cpp" line="181"/>
        <source>the capture helper&apos;s supervisor has ended</source>
        <translation>супервизор помощника захвата завершился</translation>
    </message>
    <message>
        <location filename="../../helper/helper_supervisor.cpp" line="189"/>
        <source>the capture helper&apos;s supervisor did not answer</source>
        <translation>супервизор помощника захвата не ответил</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_flow_control.cpp" line="28"/>
        <source>no network device is chosen for bandwidth control</source>
        <translation>для управления пропускной способностью не выбрано сетевое устройство</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_flow_datagrams.cpp" line="124"/>
        <source>raw sockets for posted datagrams (CAP_NET_RAW): %1</source>
        <translation>raw-сокеты для отправляемых датаграмм (CAP_NET_RAW): %1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_flow_datagrams.cpp" line="136"/>
        <source>eventfd, timerfd: %1</source>
        <translation>eventfd, timerfd: %1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_flow_driver.cpp" line="86"/>
        <source>another instance holds the capture (the nftables tables &quot;%1&quot;): %2</source>
        <translation>захват удерживает другой экземпляр (таблицы nftables «%1»): %2</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_flow_driver.cpp" line="139"/>
        <source>%1 and &quot;%2&quot;</source>
        <translation>%1 и &quot;%2&quot;</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_flow_driver.cpp" line="146"/>
        <source>the nftables tables %1 that the capture needs are already there, and no record of the capture helper&apos;s holds them: Quorvel neither takes nor removes them (remove them with %2 to capture here)</source>
        <translation>таблицы nftables %1, нужные захвату, уже существуют, и ни одна запись помощника захвата их не содержит: Quorvel не берёт и не удаляет их (удалите их командой %2, чтобы вести захват здесь)</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_flow_driver.cpp" line="152"/>
        <source>the nftables table %1 that the capture needs is already there, and no record of the capture helper&apos;s holds it: Quorvel neither takes nor removes it (remove it with %2 to capture here)</source>
        <translation>таблица nftables %1, нужная захвату, уже существует, и ни одна запись помощника захвата её не содержит: Quorvel не берёт и не удаляет её (удалите её командой %2, чтобы вести захват здесь)</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_flow_driver.cpp" line="182"/>
        <source>queue %1: %2</source>
        <translation>очередь %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_flow_driver.cpp" line="184"/>
        <source>other programs have bound every netfilter queue the capture may use (%1)</source>
        <translation>другие программы заняли все очереди netfilter, доступные захвату (%1)</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_probe.cpp" line="95"/>
        <location filename="../../helper/netfilter_ruleset.cpp" line="214"/>
        <source>the nftables library did not start</source>
        <translation>библиотека nftables не запустилась</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_probe.cpp" line="107"/>
        <source>nf_tables refused the table</source>
        <translation>nf_tables отклонил таблицу</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_probe.cpp" line="116"/>
        <source>the flow filter needs root or the CAP_NET_ADMIN and CAP_NET_RAW capabilities</source>
        <translation>фильтру потоков нужен root или возможности CAP_NET_ADMIN и CAP_NET_RAW</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_probe.cpp" line="121"/>
        <source>the kernel has no netfilter user-space queue (nfnetlink_queue)</source>
        <translation>в ядре нет очереди netfilter в пространстве пользователя (nfnetlink_queue)</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_probe.cpp" line="123"/>
        <source>the netfilter user-space queue does not answer: %1</source>
        <translation>очередь netfilter в пространстве пользователя не отвечает: %1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_probe.cpp" line="129"/>
        <source>the kernel&apos;s nf_tables has no NFQUEUE target (nft_compat, xt_NFQUEUE)</source>
        <translation>в nf_tables ядра нет цели NFQUEUE (nft_compat, xt_NFQUEUE)</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_probe.cpp" line="131"/>
        <source>nf_tables&apos; compatibility layer does not answer: %1</source>
        <translation>слой совместимости nf_tables не отвечает: %1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_probe.cpp" line="137"/>
        <source>the kernel&apos;s nf_tables lacks connection tracking or NAT: %1</source>
        <translation>в nf_tables ядра нет отслеживания соединений или NAT: %1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_queue.cpp" line="85"/>
        <source>eventfd: %1</source>
        <translation>eventfd: %1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_queue.cpp" line="89"/>
        <source>netfilter queue socket: %1</source>
        <translation>сокет очереди netfilter: %1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_queue.cpp" line="111"/>
        <source>binding the netfilter queue: %1</source>
        <translation>привязка очереди netfilter: %1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_queue.cpp" line="128"/>
        <source>configuring the netfilter queue: %1</source>
        <translation>настройка очереди netfilter: %1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_ruleset.cpp" line="69"/>
        <location filename="../../helper/netfilter_ruleset.cpp" line="76"/>
        <location filename="../../helper/netfilter_ruleset.cpp" line="83"/>
        <location filename="../../helper/netfilter_ruleset.cpp" line="505"/>
        <source>out of memory</source>
        <translation>недостаточно памяти</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_ruleset.cpp" line="111"/>
        <location filename="../../helper/netfilter_ruleset.cpp" line="490"/>
        <source>netfilter socket: %1</source>
        <translation>сокет netfilter: %1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_ruleset.cpp" line="115"/>
        <source>sending the queue rule: %1</source>
        <translation>отправка правила очереди: %1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_ruleset.cpp" line="122"/>
        <source>the queue rule: %1</source>
        <translation>правило очереди: %1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_ruleset.cpp" line="222"/>
        <source>nftables refused: %1</source>
        <translation>nftables отклонил: %1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_ruleset.cpp" line="534"/>
        <source>sending a set element: %1</source>
        <translation>отправка элемента множества: %1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_ruleset.cpp" line="540"/>
        <source>adding an element of %1: %2</source>
        <translation>добавление элемента %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_ruleset.cpp" line="541"/>
        <source>deleting an element of %1: %2</source>
        <translation>удаление элемента %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/socket_close_events.cpp" line="34"/>
        <source>socket diagnostics: %1</source>
        <translation>диагностика сокетов: %1</translation>
    </message>
    <message>
        <location filename="../../helper/socket_close_events.cpp" line="47"/>
        <source>listening for socket closes: %1</source>
        <translation>ожидание закрытия сокетов: %1</translation>
    </message>
    <message>
        <location filename="../../helper/tc_flow_control.cpp" line="149"/>
        <location filename="../../platform/helper_client/helper_traffic_control.cpp" line="49"/>
        <source>&quot;%1&quot; is not a network device name</source>
        <translation>«%1» — не имя сетевого устройства</translation>
    </message>
    <message>
        <location filename="../../helper/tc_flow_control.cpp" line="153"/>
        <source>the loopback device is never shaped</source>
        <translation>устройство loopback никогда не ограничивается</translation>
    </message>
    <message>
        <location filename="../../helper/tc_flow_control.cpp" line="157"/>
        <location filename="../../helper/tc_flow_control.cpp" line="163"/>
        <source>there is no network device &quot;%1&quot;</source>
        <translation>сетевого устройства «%1» нет</translation>
    </message>
    <message>
        <location filename="../../helper/tc_flow_control.cpp" line="168"/>
        <source>&quot;%1&quot; carries the download side of another device&apos;s shaping and is never shaped itself</source>
        <translation>«%1» несёт сторону загрузки ограничения другого устройства и сам никогда не ограничивается</translation>
    </message>
    <message>
        <location filename="../../helper/tc_flow_control.cpp" line="173"/>
        <source>configuring traffic control needs the CAP_NET_ADMIN capability</source>
        <translation>для настройки управления трафиком нужна возможность CAP_NET_ADMIN</translation>
    </message>
    <message>
        <location filename="../../helper/tc_flow_control.cpp" line="185"/>
        <source>another instance holds the traffic control of &quot;%1&quot;: %2</source>
        <translation>управление трафиком «%1» удерживает другой экземпляр: %2</translation>
    </message>
    <message>
        <location filename="../../helper/tc_flow_control.cpp" line="205"/>
        <source>cannot read the qdiscs of &quot;%1&quot;: %2</source>
        <translation>не удаётся прочитать qdisc устройства «%1»: %2</translation>
    </message>
    <message>
        <location filename="../../helper/tc_flow_control.cpp" line="219"/>
        <source>&quot;%1&quot; already carries a root qdisc (%2 %3) that Quorvel did not make: its traffic is shaped by someone else, so Quorvel leaves it alone (remove it with &quot;sudo tc qdisc del dev %1 root&quot; to shape here)</source>
        <translation>на «%1» уже есть корневая qdisc (%2 %3), созданная не Quorvel: его трафик ограничивает кто-то другой, поэтому Quorvel его не трогает (удалите её командой &quot;sudo tc qdisc del dev %1 root&quot;, чтобы ограничивать здесь)</translation>
    </message>
    <message>
        <location filename="../../helper/tc_flow_control.cpp" line="224"/>
        <source>&quot;%1&quot; already carries an ingress qdisc (%2 %3) that Quorvel did not make: its traffic is shaped by someone else, so Quorvel leaves it alone (remove it with &quot;sudo tc qdisc del dev %1 ingress&quot; to shape here)</source>
        <translation>на «%1» уже есть входящая qdisc (%2 %3), созданная не Quorvel: его трафик ограничивает кто-то другой, поэтому Quorvel его не трогает (удалите её командой &quot;sudo tc qdisc del dev %1 ingress&quot;, чтобы ограничивать здесь)</translation>
    </message>
    <message>
        <location filename="../../helper/tc_flow_control.cpp" line="234"/>
        <source>the network device &quot;%1&quot; that shaping &quot;%2&quot; needs already exists, made by someone else: Quorvel neither takes nor removes it (remove it with &quot;sudo ip link del dev %1&quot; to shape here)</source>
        <translation>сетевое устройство «%1», нужное для ограничения «%2», уже создано кем-то другим: Quorvel не берёт и не удаляет его (удалите его командой &quot;sudo ip link del dev %1&quot;, чтобы ограничивать здесь)</translation>
    </message>
    <message>
        <location filename="../../helper/tc_output.cpp" line="100"/>
        <location filename="../../helper/tc_output.cpp" line="126"/>
        <source>line %1: class without a byte count</source>
        <translation>строка %1: класс без счётчика байт</translation>
    </message>
    <message>
        <location filename="../../helper/tc_output.cpp" line="106"/>
        <source>line %1: unreadable class line</source>
        <translation>строка %1: нечитаемая строка класса</translation>
    </message>
    <message>
        <location filename="../../helper/tc_output.cpp" line="115"/>
        <source>line %1: unreadable byte count</source>
        <translation>строка %1: нечитаемый счётчик байт</translation>
    </message>
    <message>
        <location filename="../../helper/tc_output.cpp" line="118"/>
        <source>line %1: byte count without a class</source>
        <translation>строка %1: счётчик байт без класса</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="118"/>
        <source>the capture helper did not answer within %1 s</source>
        <translation>помощник захвата не ответил за %1 с</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="120"/>
        <source>the capture helper did not answer within %1 ms</source>
        <translation>помощник захвата не ответил за %1 мс</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="216"/>
        <source>the capture helper (process %1) did not end within %2 s of its program leaving; it is left to its supervisor</source>
        <translation>помощник захвата (процесс %1) не завершился за %2 с после выхода своей программы; он оставлен своему надзирателю</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="249"/>
        <source>the capture helper did not end this program&apos;s connection within %1 s of its leaving; it is left to the service</source>
        <translation>помощник захвата не завершил соединение этой программы за %1 с после её выхода; оно оставлено службе</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="262"/>
        <source>you are not a member of the group &quot;%1&quot;, whose members may capture: run &quot;sudo usermod -aG %1 %2&quot;, then log in again</source>
        <translation>вы не состоите в группе «%1», участники которой могут выполнять захват: выполните «sudo usermod -aG %1 %2» и войдите снова</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="293"/>
        <source>the capture helper service is not running: start it with &quot;sudo systemctl start quorvel-capture-helper.socket&quot;</source>
        <translation>служба помощника захвата не запущена: запустите её командой &quot;sudo systemctl start quorvel-capture-helper.socket&quot;</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="296"/>
        <source>the capture helper service is not running: start it with &quot;sudo %1 --listen %2&quot;</source>
        <translation>служба помощника захвата не запущена: запустите её командой &quot;sudo %1 --listen %2&quot;</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="336"/>
        <source>the capture helper&apos;s socket %1 may not be used by this user: %2</source>
        <translation>этому пользователю нельзя использовать сокет помощника захвата %1: %2</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="341"/>
        <source>the capture helper takes no more callers now (its socket %1 is full): try again later</source>
        <translation>помощник захвата сейчас не принимает новых обращений (его сокет %1 переполнен): попробуйте позже</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="346"/>
        <source>cannot reach the capture helper at %1: %2</source>
        <translation>не удаётся связаться с помощником захвата по адресу %1: %2</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="359"/>
        <source>the capture helper&apos;s socket path &quot;%1&quot; is no Unix socket path</source>
        <translation>путь сокета помощника захвата «%1» не является путём Unix-сокета</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="381"/>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="398"/>
        <location filename="../../platform/helper_client/helper_machine_settings.cpp" line="134"/>
        <location filename="../../platform/helper_client/helper_traffic_control.cpp" line="72"/>
        <source>the capture helper refused the program: %1</source>
        <translation>помощник захвата отказал программе: %1</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="397"/>
        <location filename="../../platform/helper_client/helper_machine_settings.cpp" line="136"/>
        <source>the capture helper refused the program</source>
        <translation>помощник захвата отказал программе</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="405"/>
        <source>the capture helper did not answer</source>
        <translation>помощник захвата не ответил</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="406"/>
        <source>the capture helper did not answer: %1</source>
        <translation>помощник захвата не ответил: %1</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="414"/>
        <source>the capture helper gave an answer that does not read</source>
        <translation>помощник захвата дал нечитаемый ответ</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/helper_flow_driver.cpp" line="231"/>
        <location filename="../../platform/helper_client/helper_machine_settings.cpp" line="164"/>
        <source>the capture helper ended the conversation: %1</source>
        <translation>помощник захвата завершил обмен: %1</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/helper_flow_driver.cpp" line="230"/>
        <location filename="../../platform/helper_client/helper_machine_settings.cpp" line="166"/>
        <location filename="../../platform/helper_client/helper_traffic_control.cpp" line="75"/>
        <source>the capture helper ended the conversation</source>
        <translation>помощник захвата завершил обмен</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/helper_flow_driver.cpp" line="220"/>
        <location filename="../../platform/helper_client/helper_machine_settings.cpp" line="173"/>
        <location filename="../../platform/helper_client/helper_traffic_control.cpp" line="103"/>
        <source>the capture helper&apos;s answer does not read</source>
        <translation>ответ помощника захвата нечитаем</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/helper_traffic_control.cpp" line="52"/>
        <source>more network devices than traffic control takes</source>
        <translation>сетевых устройств больше, чем принимает управление трафиком</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="161"/>
        <source>&quot;%1&quot; is no name the capture helper records</source>
        <translation>«%1» — не имя, которое записывает помощник захвата</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="173"/>
        <source>not a plain file</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="176"/>
        <source>owned by user %1, not the capture helper&apos;s %2</source>
        <translation>принадлежит пользователю %1, а не пользователю помощника захвата (%2)</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="180"/>
        <source>others may read or write it</source>
        <translation>другие могут его читать или изменять</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="183"/>
        <source>it has other names</source>
        <translation>у него есть другие имена</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="196"/>
        <source>%1: replaced while it was read</source>
        <translation>%1: заменён во время чтения</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="315"/>
        <source>the capture helper&apos;s record folder %1 %2</source>
        <translation>папка записей %1 помощника захвата: %2</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="320"/>
        <source>cannot be read: %1</source>
        <translation>не читается: %1</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="324"/>
        <source>is no folder</source>
        <translation>не является папкой</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="328"/>
        <source>belongs to user %1, not to the capture helper&apos;s %2</source>
        <translation>принадлежит пользователю %1, а не пользователю помощника захвата (%2)</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="333"/>
        <source>is open to others than its owner (it must be mode 0700)</source>
        <translation>открыта не только владельцу (нужен режим 0700)</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="338"/>
        <source>is in a folder others may write to</source>
        <translation>находится в папке, куда могут писать другие</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="347"/>
        <source>the capture helper cannot find its own program: %1</source>
        <translation>помощник захвата не находит собственную программу: %1</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="366"/>
        <source>the capture helper cannot tell its network namespace: %1</source>
        <translation>помощник захвата не может определить своё сетевое пространство имён: %1</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="372"/>
        <source>the capture helper cannot make its record in %1: %2</source>
        <translation>помощник захвата не может создать свою запись в %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="379"/>
        <source>the capture helper cannot hold its record %1: %2</source>
        <translation>помощник захвата не может удержать свою запись %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="402"/>
        <source>the capture helper&apos;s record is closed</source>
        <translation>запись помощника захвата закрыта</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="411"/>
        <source>the capture helper cannot read its record %1: %2</source>
        <translation>помощник захвата не может прочитать свою запись %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="416"/>
        <source>the capture helper&apos;s record of its changes has reached its limit of %1 bytes: it makes no more changes until it is started again</source>
        <translation>запись изменений помощника захвата достигла предела в %1 байт: до нового запуска он больше ничего не меняет</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="425"/>
        <source>the capture helper cannot write its record %1: %2</source>
        <translation>помощник захвата не может записать свою запись %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="436"/>
        <location filename="../../helper/helper_record.cpp" line="463"/>
        <source>&quot;%1&quot; is no gateway the capture helper records</source>
        <translation>«%1» — не шлюз, который записывает помощник захвата</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="479"/>
        <source>&quot;%1&quot; is nothing the capture helper records</source>
        <translation>«%1» помощник захвата не записывает</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="501"/>
        <location filename="../../helper/helper_record.cpp" line="524"/>
        <source>&quot;%1&quot; is no mark the capture helper gives</source>
        <translation>«%1» — не метка, которую ставит помощник захвата</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="595"/>
        <source>the capture helper cannot open its record folder %1: %2</source>
        <translation>помощник захвата не может открыть свою папку записей %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="603"/>
        <source>the capture helper cannot hold its record folder %1: %2</source>
        <translation>помощник захвата не может удержать свою папку записей %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="609"/>
        <source>another capture helper has held the record folder %1 for over %2: a helper that is stopped or frozen (as its user&apos;s control group may be) keeps it until it goes on; start Quorvel again later</source>
        <translation>другой помощник захвата удерживает папку записей %1 дольше %2: остановленный или замороженный помощник (как может быть заморожена группа управления его пользователя) держит её, пока не продолжит работу; запустите Quorvel позже</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="632"/>
        <source>what an earlier capture helper changed could not be undone: the capture helper cannot read its record folder %1: %2</source>
        <translation>не удалось отменить изменения прежнего помощника захвата: помощник захвата не может прочитать свою папку записей %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="636"/>
        <source>no network namespace</source>
        <translation>нет сетевого пространства имён</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="677"/>
        <source>what an earlier capture helper changed could not be undone: %1</source>
        <translation>не удалось отменить изменения прежнего помощника захвата: %1</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="713"/>
        <location filename="../../helper/service_connections.cpp" line="66"/>
        <source>user %1 already runs %2 capture helpers, the most one user may at once: end another Quorvel first</source>
        <translation>пользователь %1 уже запустил %2 помощников захвата — больше одному пользователю одновременно нельзя: сначала завершите другой Quorvel</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="44"/>
        <source>unlimited</source>
        <translation>без ограничений</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="53"/>
        <source>file size</source>
        <translation>размер файла</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="54"/>
        <source>address space</source>
        <translation>адресное пространство</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="55"/>
        <source>data size</source>
        <translation>размер данных</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="56"/>
        <source>stack size</source>
        <translation>размер стека</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="57"/>
        <source>open files</source>
        <translation>открытые файлы</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="59"/>
        <source>processes</source>
        <translation>процессы</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="60"/>
        <source>processor time</source>
        <translation>процессорное время</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="65"/>
        <source>the capture helper cannot read its %1 limit: %2</source>
        <translation>помощник захвата не может прочитать свой предел «%1»: %2</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="85"/>
        <source>the capture helper cannot raise its %1 limit: %2</source>
        <translation>помощник захвата не может поднять свой предел «%1»: %2</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="96"/>
        <source>the capture helper cannot set its timer slack: %1</source>
        <translation>помощник захвата не может задать свой допуск таймера: %1</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="102"/>
        <source>the capture helper was started under the idle scheduling policy, which would hold back the checks it makes on time, and cannot leave it: start Quorvel without it</source>
        <translation>помощник захвата запущен с политикой планирования idle, которая задерживала бы его своевременные проверки, и не может её покинуть: запустите Quorvel без неё</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="134"/>
        <source>the capture helper cannot drop the groups it was started with: %1</source>
        <translation>помощник захвата не может сбросить группы, с которыми был запущен: %1</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="140"/>
        <source>the capture helper was started at a nice value it cannot leave: start it at nice 0</source>
        <translation>помощник захвата запущен со значением nice, которое он не может сменить: запустите его с nice 0</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="146"/>
        <source>the capture helper was started under a scheduling policy it cannot leave: start it under the normal one</source>
        <translation>помощник захвата запущен с политикой планирования, которую он не может покинуть: запустите его с обычной</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="154"/>
        <source>the capture helper cannot reset its I/O priority: %1</source>
        <translation>помощник захвата не может сбросить свой приоритет ввода-вывода: %1</translation>
    </message>
    <message>
        <location filename="../../helper/main.cpp" line="80"/>
        <source>the capture helper holds no %1 (its systemd unit grants them; without systemd, root starts it: %2 --listen /run/quorvel/capture-helper.socket)</source>
        <translation>у помощника захвата нет %1 (их даёт его юнит systemd; без systemd его запускает root: %2 --listen /run/quorvel/capture-helper.socket)</translation>
    </message>
    <message>
        <location filename="../../helper/main.cpp" line="89"/>
        <source>CAP_NET_ADMIN and CAP_NET_RAW capabilities</source>
        <translation>возможностей CAP_NET_ADMIN и CAP_NET_RAW</translation>
    </message>
    <message>
        <location filename="../../helper/main.cpp" line="191"/>
        <source>CAP_NET_ADMIN capability</source>
        <translation>возможности CAP_NET_ADMIN</translation>
    </message>
    <message>
        <location filename="../../helper/main.cpp" line="253"/>
        <source>the capture helper cannot change to the root folder</source>
        <translation>помощник захвата не может перейти в корневую папку</translation>
    </message>
    <message>
        <location filename="../../helper/main.cpp" line="259"/>
        <source>the capture helper cannot open /dev/null</source>
        <translation>помощник захвата не может открыть /dev/null</translation>
    </message>
    <message>
        <location filename="../../helper/main.cpp" line="338"/>
        <source>the capture helper cannot watch its signals</source>
        <translation>помощник захвата не может следить за своими сигналами</translation>
    </message>
    <message>
        <location filename="../../helper/service_connections.cpp" line="60"/>
        <source>the capture helper already serves %1 connections, the most it serves at once: start Quorvel again later</source>
        <translation>помощник захвата уже обслуживает %1 соединений — больше одновременно он не обслуживает: запустите Quorvel позже</translation>
    </message>
    <message>
        <location filename="../../helper/service_connections.cpp" line="89"/>
        <source>the capture helper cannot serve another connection now: start Quorvel again later</source>
        <translation>помощник захвата сейчас не может обслужить ещё одно соединение: запустите Quorvel позже</translation>
    </message>
    <message>
        <location filename="../../helper/service_connections.cpp" line="191"/>
        <source>the capture helper cannot tell who the caller is</source>
        <translation>помощник захвата не может определить, кто к нему обращается</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="55"/>
        <source>cannot look at %1: %2</source>
        <translation>не удаётся проверить %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="58"/>
        <source>%1 is there and is no socket: the capture helper replaces nothing but a stale socket of its own (remove it, or listen elsewhere)</source>
        <translation>%1 существует и не является сокетом: помощник захвата заменяет только свой устаревший сокет (удалите его или слушайте в другом месте)</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="64"/>
        <source>another program already listens at %1 (a capture helper running already?): the capture helper leaves it alone</source>
        <translation>другая программа уже слушает %1 (помощник захвата уже запущен?): помощник захвата его не трогает</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="70"/>
        <source>cannot remove the stale socket %1: %2</source>
        <translation>не удаётся удалить устаревший сокет %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="84"/>
        <source>there is no group &quot;%1&quot; to give the capture helper&apos;s socket</source>
        <translation>нет группы «%1», которой можно отдать сокет помощника захвата</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="116"/>
        <source>the capture helper&apos;s socket must be given as an absolute path, not %1</source>
        <translation>сокет помощника захвата нужно указать абсолютным путём, а не %1</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="122"/>
        <source>the capture helper&apos;s socket path %1 is too long for a Unix socket</source>
        <translation>путь сокета помощника захвата %1 слишком длинный для Unix-сокета</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="136"/>
        <source>cannot make the folder of the capture helper&apos;s socket %1: %2</source>
        <translation>не удаётся создать папку сокета помощника захвата %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="144"/>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="367"/>
        <source>cannot make the capture helper&apos;s socket: %1</source>
        <translation>не удаётся создать сокет помощника захвата: %1</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="153"/>
        <location filename="../../helper/service_socket.cpp" line="169"/>
        <source>cannot listen at %1: %2</source>
        <translation>не удаётся слушать %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="157"/>
        <source>cannot look at the capture helper&apos;s socket %1: %2</source>
        <translation>не удаётся проверить сокет помощника захвата %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="163"/>
        <source>cannot give the capture helper&apos;s socket %1 to its group: %2</source>
        <translation>не удаётся отдать сокет помощника захвата %1 его группе: %2</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="178"/>
        <source>the capture helper was given no socket: start it with --listen PATH, or through its systemd socket unit</source>
        <translation>помощник захвата не получил сокета: запустите его с --listen PATH или через его сокет-юнит systemd</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="182"/>
        <source>systemd passed the capture helper %1 sockets; it takes exactly one</source>
        <translation>systemd передал помощнику захвата сокетов: %1; он принимает ровно один</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="194"/>
        <source>the socket systemd passed the capture helper is no listening SOCK_SEQPACKET Unix socket (ListenSequentialPacket= in its socket unit)</source>
        <translation>сокет, переданный systemd помощнику захвата, не слушающий Unix-сокет SOCK_SEQPACKET (ListenSequentialPacket= в его сокет-юните)</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/capture_helper_protocol.cpp" line="79"/>
        <source>a message of %1 bytes</source>
        <translation>сообщение размером %1 байт</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/capture_helper_protocol.cpp" line="91"/>
        <source>protocol version %1, not %2</source>
        <translation>версия протокола %1, а не %2</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/capture_helper_protocol.cpp" line="96"/>
        <source>unknown message type %1</source>
        <translation>неизвестный тип сообщения %1</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/capture_helper_protocol.cpp" line="101"/>
        <source>a message that says %1 payload bytes and holds %2</source>
        <translation>сообщение, заявляющее %1 байт полезной нагрузки и содержащее %2</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/helper_network_namespace.cpp" line="62"/>
        <source>cannot open this program&apos;s network namespace: %1</source>
        <translation>не удаётся открыть сетевое пространство имён этой программы: %1</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/helper_network_namespace.cpp" line="84"/>
        <source>cannot reach the capture helper: %1</source>
        <translation>не удаётся связаться с помощником захвата: %1</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/helper_network_namespace.cpp" line="94"/>
        <source>the capture helper cannot tell its own network namespace: %1</source>
        <translation>помощник захвата не может определить собственное сетевое пространство имён: %1</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/helper_network_namespace.cpp" line="99"/>
        <source>the program did not say which network namespace it runs in</source>
        <translation>программа не сообщила, в каком сетевом пространстве имён она работает</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/helper_network_namespace.cpp" line="111"/>
        <source>the program&apos;s first message could not be read: %1</source>
        <translation>не удалось прочитать первое сообщение программы: %1</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/helper_network_namespace.cpp" line="120"/>
        <source>the program did not begin by passing its network namespace (it may be of another version than the capture helper)</source>
        <translation>программа не начала с передачи своего сетевого пространства имён (возможно, её версия отличается от версии помощника захвата)</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/helper_network_namespace.cpp" line="126"/>
        <source>the capture helper cannot read the program&apos;s network namespace: %1</source>
        <translation>помощник захвата не может прочитать сетевое пространство имён программы: %1</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/helper_network_namespace.cpp" line="131"/>
        <source>the capture helper serves the network namespace %1 only, and this program runs in %2: start a capture helper inside that namespace (as root: quorvel-capture-helper --listen PATH) and point the program at it with QUORVEL_CAPTURE_HELPER_SOCKET=PATH</source>
        <translation>помощник захвата обслуживает только сетевое пространство имён %1, а эта программа работает в %2: запустите помощник захвата в том пространстве имён (от root: quorvel-capture-helper --listen PATH) и укажите его программе через QUORVEL_CAPTURE_HELPER_SOCKET=PATH</translation>
    </message>
    <message>
        <location filename="../../helper/service_identity.cpp" line="58"/>
        <source>there is no system user %1 for the installed capture helper to run as (reinstalling the package makes it)</source>
        <translation>нет системного пользователя %1, от имени которого мог бы работать установленный помощник захвата (переустановка пакета создаст его)</translation>
    </message>
    <message>
        <location filename="../../helper/service_identity.cpp" line="67"/>
        <source>the system user %1 is the superuser: the capture helper runs as no superuser</source>
        <translation>системный пользователь %1 — суперпользователь: помощник захвата не работает от суперпользователя</translation>
    </message>
    <message>
        <location filename="../../helper/service_identity.cpp" line="74"/>
        <source>the capture helper cannot refuse itself new rights: %1</source>
        <translation>помощник захвата не может запретить себе новые права: %1</translation>
    </message>
    <message>
        <location filename="../../helper/service_identity.cpp" line="80"/>
        <source>the capture helper cannot narrow its bounding set: %1</source>
        <translation>помощник захвата не может сузить свой ограничивающий набор: %1</translation>
    </message>
    <message>
        <location filename="../../helper/service_identity.cpp" line="84"/>
        <source>the capture helper cannot keep its capabilities as it changes user: %1</source>
        <translation>помощник захвата не может сохранить свои возможности при смене пользователя: %1</translation>
    </message>
    <message>
        <location filename="../../helper/service_identity.cpp" line="88"/>
        <source>the capture helper cannot take the group of %2: %1</source>
        <translation>помощник захвата не может принять группу %2: %1</translation>
    </message>
    <message>
        <location filename="../../helper/service_identity.cpp" line="92"/>
        <source>the capture helper cannot become %2: %1</source>
        <translation>помощник захвата не может стать %2: %1</translation>
    </message>
    <message>
        <location filename="../../helper/service_identity.cpp" line="104"/>
        <source>the capture helper cannot keep CAP_NET_ADMIN and CAP_NET_RAW alone: %1</source>
        <translation>помощник захвата не может оставить себе только CAP_NET_ADMIN и CAP_NET_RAW: %1</translation>
    </message>
    <message>
        <location filename="../../helper/service_identity.cpp" line="110"/>
        <source>the capture helper cannot pass its capabilities on to the tools it runs: %1</source>
        <translation>помощник захвата не может передать свои возможности запускаемым им инструментам: %1</translation>
    </message>
    <message>
        <location filename="../../helper/service_identity.cpp" line="115"/>
        <source>the capture helper did not become %1</source>
        <translation>помощник захвата не стал %1</translation>
    </message>
    <message>
        <location filename="../app/platform_text.cpp" line="90"/>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <location filename="../app/platform_text.cpp" line="91"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="20"/>
        <source>Operation not permitted</source>
        <translation>Операция не позволена</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="21"/>
        <source>No such file or directory</source>
        <translation>Нет такого файла или каталога</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="22"/>
        <source>No such process</source>
        <translation>Нет такого процесса</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="23"/>
        <source>Interrupted system call</source>
        <translation>Прерван системный вызов</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="24"/>
        <source>Input/output error</source>
        <translation>Ошибка ввода/вывода</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="25"/>
        <source>No such device or address</source>
        <translation>Нет такого устройства или адреса</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="26"/>
        <source>Argument list too long</source>
        <translation>Слишком длинный список аргументов</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="27"/>
        <source>Exec format error</source>
        <translation>Ошибка формата выполняемого файла</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="28"/>
        <source>Bad file descriptor</source>
        <translation>Неправильный дескриптор файла</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="29"/>
        <source>No child processes</source>
        <translation>Нет дочерних процессов</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="30"/>
        <source>Resource temporarily unavailable</source>
        <translation>Ресурс временно недоступен</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="31"/>
        <source>Cannot allocate memory</source>
        <translation>Невозможно выделить память</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="32"/>
        <source>Permission denied</source>
        <translation>Отказано в доступе</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="33"/>
        <source>Bad address</source>
        <translation>Неправильный адрес</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="34"/>
        <source>Device or resource busy</source>
        <translation>Устройство или ресурс занято</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="35"/>
        <source>File exists</source>
        <translation>Файл существует</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="36"/>
        <source>Invalid cross-device link</source>
        <translation>Неверная ссылка между устройствами</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="37"/>
        <source>No such device</source>
        <translation>Нет такого устройства</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="38"/>
        <source>Not a directory</source>
        <translation>Это не каталог</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="39"/>
        <source>Is a directory</source>
        <translation>Это каталог</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="40"/>
        <source>Invalid argument</source>
        <translation>Недопустимый аргумент</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="41"/>
        <source>Too many open files in system</source>
        <translation>Слишком много открытых файлов в системе</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="42"/>
        <source>Too many open files</source>
        <translation>Слишком много открытых файлов</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="43"/>
        <source>Text file busy</source>
        <translation>Текстовый файл занят</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="44"/>
        <source>File too large</source>
        <translation>Файл слишком велик</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="45"/>
        <source>No space left on device</source>
        <translation>На устройстве не осталось свободного места</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="46"/>
        <source>Read-only file system</source>
        <translation>Файловая система доступна только для чтения</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="47"/>
        <source>Broken pipe</source>
        <translation>Обрыв канала</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="48"/>
        <source>File name too long</source>
        <translation>Слишком длинное имя файла</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="49"/>
        <source>Function not implemented</source>
        <translation>Функция не реализована</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="50"/>
        <source>Directory not empty</source>
        <translation>Каталог не пуст</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="51"/>
        <source>Too many levels of symbolic links</source>
        <translation>Слишком много уровней символьных ссылок</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="52"/>
        <source>Protocol error</source>
        <translation>Ошибка протокола</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="53"/>
        <source>Bad message</source>
        <translation>Неправильное сообщение</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="54"/>
        <source>Message too long</source>
        <translation>Сообщение слишком длинное</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="55"/>
        <source>Socket operation on non-socket</source>
        <translation>Операция для сокета применена к не-сокету</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="56"/>
        <source>Protocol not available</source>
        <translation>Протокол недоступен</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="57"/>
        <source>Protocol not supported</source>
        <translation>Протокол не поддерживается</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="58"/>
        <source>Operation not supported</source>
        <translation>Неподдерживаемая операция</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="59"/>
        <source>Address family not supported by protocol</source>
        <translation>Семейство адресов не поддерживается протоколом</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="60"/>
        <source>Address already in use</source>
        <translation>Адрес уже используется</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="61"/>
        <source>Cannot assign requested address</source>
        <translation>Невозможно назначить запрошенный адрес</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="62"/>
        <source>Network is down</source>
        <translation>Сеть не работает</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="63"/>
        <source>Network is unreachable</source>
        <translation>Сеть недоступна</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="64"/>
        <source>Software caused connection abort</source>
        <translation>Программа вызвала разрыв соединения</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="65"/>
        <source>Connection reset by peer</source>
        <translation>Соединение разорвано другой стороной</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="66"/>
        <source>No buffer space available</source>
        <translation>Недостаточно буферного пространства</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="67"/>
        <source>Transport endpoint is not connected</source>
        <translation>Конечная точка передачи не подсоединена</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="68"/>
        <source>Connection timed out</source>
        <translation>Время ожидания соединения истекло</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="69"/>
        <source>Connection refused</source>
        <translation>В соединении отказано</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="70"/>
        <source>No route to host</source>
        <translation>Нет маршрута до узла</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="71"/>
        <source>Disk quota exceeded</source>
        <translation>Превышена дисковая квота</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="85"/>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
</context>
<context>
    <name>quorvel::AppController</name>
    <message>
        <location filename="../controllers/app_controller.cpp" line="549"/>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location filename="../controllers/app_controller.cpp" line="549"/>
        <source>Could not open URL %1 in your browser.</source>
        <translation>Не удалось открыть ссылку %1 в браузере.</translation>
    </message>
</context>
<context>
    <name>quorvel::AppUpdater</name>
    <message>
        <location filename="../services/app_updater.cpp" line="120"/>
        <source>Updating to %1</source>
        <translation>Обновление до версии %1</translation>
    </message>
    <message>
        <location filename="../services/app_updater.cpp" line="267"/>
        <source>The package&apos;s signature could not be fetched: %1</source>
        <translation>Не удалось получить подпись пакета: %1</translation>
    </message>
    <message>
        <location filename="../services/app_updater.cpp" line="328"/>
        <location filename="../services/app_updater.cpp" line="347"/>
        <source>Update downloaded</source>
        <translation>Обновление скачано</translation>
    </message>
    <message>
        <location filename="../services/app_updater.cpp" line="331"/>
        <source>Version %1 was downloaded and its signature checked. Install it with your system&apos;s package tools:
%2
or open it in your desktop&apos;s software installer.</source>
        <translation>Версия %1 загружена, её подпись проверена. Установите её с помощью пакетного менеджера системы:
%2
или откройте в центре приложений вашего рабочего стола.</translation>
    </message>
    <message>
        <location filename="../services/app_updater.cpp" line="334"/>
        <source>Packages for other systems: %1</source>
        <translation>Пакеты для других систем: %1</translation>
    </message>
    <message>
        <location filename="../services/app_updater.cpp" line="335"/>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <location filename="../services/app_updater.cpp" line="335"/>
        <source>Open in software installer</source>
        <translation>Открыть в центре приложений</translation>
    </message>
    <message>
        <location filename="../services/app_updater.cpp" line="348"/>
        <source>No software installer opened %1. Install it with your system&apos;s package tools:
%2</source>
        <translation>Центр приложений не открыл %1. Установите пакет с помощью пакетного менеджера системы:
%2</translation>
    </message>
    <message>
        <location filename="../services/app_updater.cpp" line="354"/>
        <source>Failed to launch %1</source>
        <translation>Не удалось запустить %1</translation>
    </message>
    <message>
        <location filename="../services/app_updater.cpp" line="364"/>
        <source>Update failed</source>
        <translation>Ошибка обновления</translation>
    </message>
    <message>
        <location filename="../services/app_updater.cpp" line="302"/>
        <source>The downloaded file is not a Debian package and was removed: %1</source>
        <translation>Загруженный файл не является пакетом Debian и был удалён: %1</translation>
    </message>
    <message>
        <location filename="../services/app_updater.cpp" line="309"/>
        <source>The downloaded package is not the offered update and was removed: it holds %1 %2, where %3 %4, newer than %5, was offered.</source>
        <translation>Загруженный пакет не является предложенным обновлением и был удалён: в нём %1 %2, а предлагался %3 %4, более новый, чем %5.</translation>
    </message>
</context>
<context>
    <name>quorvel::DiagnosticTest</name>
    <message>
        <location filename="../diagnostics/diagnostic_test.cpp" line="117"/>
        <source>DNS resolution timed out</source>
        <translation>Истекло время ожидания разрешения DNS</translation>
    </message>
    <message>
        <location filename="../diagnostics/diagnostic_test.cpp" line="150"/>
        <source>Host %1 lookup failed: %2</source>
        <translation>Не удалось найти хост %1: %2</translation>
    </message>
</context>
<context>
    <name>quorvel::DiagnosticsController</name>
    <message>
        <location filename="../diagnostics/diagnostics_controller.cpp" line="205"/>
        <source>Monitoring started</source>
        <translation>Мониторинг запущен</translation>
    </message>
    <message>
        <location filename="../diagnostics/diagnostics_controller.cpp" line="205"/>
        <source>Monitoring stopped</source>
        <translation>Мониторинг остановлен</translation>
    </message>
</context>
<context>
    <name>quorvel::DnsTest</name>
    <message>
        <location filename="../diagnostics/dns_test.cpp" line="86"/>
        <source>Cannot determine the system DNS servers</source>
        <translation>Не удаётся определить системные DNS-серверы</translation>
    </message>
    <message>
        <location filename="../diagnostics/dns_test.cpp" line="127"/>
        <source>Local Network</source>
        <translation>Локальная сеть</translation>
    </message>
    <message>
        <location filename="../diagnostics/dns_test.cpp" line="128"/>
        <source>Local DNS server</source>
        <translation>Локальный DNS-сервер</translation>
    </message>
    <message>
        <location filename="../diagnostics/dns_test.cpp" line="133"/>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <location filename="../diagnostics/dns_test.cpp" line="190"/>
        <source>DNS resolution is not working, check your DNS configuration</source>
        <translation>Разрешение DNS не работает, проверьте настройки DNS</translation>
    </message>
</context>
<context>
    <name>quorvel::FileDownloader</name>
    <message>
        <location filename="../storage/file_downloader.cpp" line="28"/>
        <source>The download is larger than %1 bytes</source>
        <translation>Размер загрузки превышает %1 байт</translation>
    </message>
    <message>
        <location filename="../storage/file_downloader.cpp" line="80"/>
        <location filename="../storage/file_downloader.cpp" line="188"/>
        <source>Network error %1: %2</source>
        <translation>Ошибка сети %1: %2</translation>
    </message>
    <message>
        <location filename="../storage/file_downloader.cpp" line="133"/>
        <source>The download is larger than the %1 bytes announced</source>
        <translation>Размер загрузки превышает заявленные %1 байт</translation>
    </message>
    <message>
        <location filename="../storage/file_downloader.cpp" line="110"/>
        <source>The download stopped to keep %1 MB free on the disk of %2</source>
        <translation>Загрузка остановлена, чтобы на диске %2 осталось свободно %1 МБ</translation>
    </message>
</context>
<context>
    <name>quorvel::FpsBoostController</name>
    <message>
        <location filename="../pcboost/fps_boost_controller.cpp" line="583"/>
        <source>no network adapter here lets Energy-Efficient Ethernet be switched</source>
        <translation>ни один сетевой адаптер здесь не позволяет переключать Energy-Efficient Ethernet</translation>
    </message>
    <message>
        <location filename="../pcboost/fps_boost_controller.cpp" line="587"/>
        <source>the power profile needs power-profiles-daemon, which does not answer</source>
        <translation>профилю питания нужен power-profiles-daemon, который не отвечает</translation>
    </message>
    <message>
        <location filename="../pcboost/fps_boost_controller.cpp" line="592"/>
        <source>not available on this system</source>
        <translation>недоступно в этой системе</translation>
    </message>
</context>
<context>
    <name>quorvel::GamePageController</name>
    <message>
        <location filename="../controllers/game_page_route_diagram.cpp" line="85"/>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <location filename="../controllers/game_page_route_diagram.cpp" line="241"/>
        <source>IPv6 route</source>
        <translation>Маршрут IPv6</translation>
    </message>
    <message>
        <location filename="../controllers/game_page_route_diagram.cpp" line="241"/>
        <source>IPv4 route</source>
        <translation>Маршрут IPv4</translation>
    </message>
    <message>
        <location filename="../controllers/game_page_app_selection.cpp" line="314"/>
        <source>Routes</source>
        <translation>Маршруты</translation>
    </message>
    <message>
        <location filename="../controllers/game_page_route_choice.cpp" line="161"/>
        <source>Routes configuration</source>
        <translation>Настройка маршрутов</translation>
    </message>
</context>
<context>
    <name>quorvel::GeneralSettingsController</name>
    <message>
        <location filename="../controllers/general_settings_controller.cpp" line="162"/>
        <source>Netfilter is not available</source>
        <translation>Netfilter недоступен</translation>
    </message>
    <message>
        <location filename="../controllers/general_settings_controller.cpp" line="163"/>
        <source>Netfilter is not available: %1</source>
        <translation>Netfilter недоступен: %1</translation>
    </message>
    <message>
        <location filename="../controllers/general_settings_controller.cpp" line="170"/>
        <source>The TUN pair is not available</source>
        <translation>Пара TUN недоступна</translation>
    </message>
    <message>
        <location filename="../controllers/general_settings_controller.cpp" line="171"/>
        <source>The TUN pair is not available: %1</source>
        <translation>Пара TUN недоступна: %1</translation>
    </message>
    <message>
        <location filename="../controllers/general_settings_controller.cpp" line="204"/>
        <source>Cannot change packet redirection method</source>
        <translation>Не удаётся изменить способ перенаправления пакетов</translation>
    </message>
    <message>
        <location filename="../controllers/general_settings_controller.cpp" line="211"/>
        <source>Restart needed</source>
        <translation>Нужна перезагрузка</translation>
    </message>
    <message>
        <location filename="../controllers/general_settings_controller.cpp" line="211"/>
        <source>Please restart the system to use the NDIS driver</source>
        <translation>Перезагрузите систему, чтобы использовать драйвер NDIS</translation>
    </message>
    <message>
        <location filename="../controllers/general_settings_controller.cpp" line="212"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../controllers/general_settings_controller.cpp" line="212"/>
        <source>Restart</source>
        <translation>Перезагрузить</translation>
    </message>
    <message>
        <location filename="../controllers/general_settings_controller.cpp" line="234"/>
        <source>Netfilter cannot be chosen now: %1</source>
        <translation>Netfilter сейчас нельзя выбрать: %1</translation>
    </message>
    <message>
        <location filename="../controllers/general_settings_controller.cpp" line="342"/>
        <source>Cannot modify startup</source>
        <translation>Не удаётся изменить автозапуск</translation>
    </message>
</context>
<context>
    <name>quorvel::LoginController</name>
    <message>
        <location filename="../login/login_flow.cpp" line="104"/>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location filename="../login/login_flow.cpp" line="275"/>
        <source>Logging in</source>
        <translation>Вход</translation>
    </message>
    <message>
        <location filename="../login/login_progress.cpp" line="94"/>
        <source>Loading apps</source>
        <translation>Загрузка приложений</translation>
    </message>
    <message>
        <location filename="../login/login_progress.cpp" line="97"/>
        <source>Loading configuration</source>
        <translation>Загрузка конфигурации</translation>
    </message>
</context>
<context>
    <name>quorvel::MessageDialog</name>
    <message>
        <location filename="../app/error_interface.cpp" line="113"/>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <location filename="../app/error_interface.cpp" line="114"/>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>quorvel::NetworkMapController</name>
    <message>
        <location filename="../login/network_map_controller.cpp" line="208"/>
        <source>(Routes:</source>
        <translation>(Маршруты:</translation>
    </message>
    <message>
        <location filename="../login/network_map_controller.cpp" line="263"/>
        <source>Could not discover network by using %1 because your ISP limits number of request.</source>
        <translation>Не удалось исследовать сеть методом %1: ваш провайдер ограничивает количество запросов.</translation>
    </message>
    <message>
        <location filename="../login/network_map_controller.cpp" line="265"/>
        <source>Change the method to %1 and try again?</source>
        <translation>Сменить метод на %1 и повторить?</translation>
    </message>
</context>
<context>
    <name>quorvel::QuorvelApp</name>
    <message>
        <location filename="../app/quorvel_app_connections.cpp" line="213"/>
        <source>Running: %1 (%2)</source>
        <translation>Запущено: %1 (%2)</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_connections.cpp" line="288"/>
        <source>Connected rejected</source>
        <translation>Подключение отклонено</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="156"/>
        <source>Restart needed</source>
        <translation>Нужна перезагрузка</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="156"/>
        <source>Please restart the system to use the NDIS driver</source>
        <translation>Перезагрузите систему, чтобы использовать драйвер NDIS</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="157"/>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="235"/>
        <location filename="../app/quorvel_app_stop.cpp" line="97"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="157"/>
        <source>Restart</source>
        <translation>Перезагрузить</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="169"/>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="174"/>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="315"/>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="325"/>
        <source>Proxy error</source>
        <translation>Ошибка прокси</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="170"/>
        <source>Game traffic cannot be captured: %1</source>
        <translation>Невозможно перехватить трафик игр: %1</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="174"/>
        <source>No packet redirection methods available</source>
        <translation>Нет доступных способов перенаправления пакетов</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="179"/>
        <source>Starting Proxy</source>
        <translation>Запуск прокси</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="232"/>
        <location filename="../app/quorvel_app_stop.cpp" line="94"/>
        <source>Turn off Quorvel optimization</source>
        <translation>Отключить оптимизацию Quorvel</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="233"/>
        <location filename="../app/quorvel_app_stop.cpp" line="95"/>
        <source>All active connections will be stopped. You won’t be able to optimize any applications until the toggle is turned back on.</source>
        <translation>Все активные подключения будут остановлены. Оптимизировать приложения будет нельзя, пока переключатель снова не будет включён.</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="235"/>
        <location filename="../app/quorvel_app_stop.cpp" line="97"/>
        <source>Do you want to continue?</source>
        <translation>Продолжить?</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="235"/>
        <location filename="../app/quorvel_app_stop.cpp" line="97"/>
        <source>Yes, turn off?</source>
        <translation>Да, отключить</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="241"/>
        <location filename="../app/quorvel_app_stop.cpp" line="158"/>
        <source>Stopping Proxy</source>
        <translation>Остановка прокси</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="298"/>
        <source>Changing Packet Redirection</source>
        <translation>Смена перенаправления пакетов</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="299"/>
        <source>to %1</source>
        <translation>на %1</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="326"/>
        <source>Quorvel driver is not installed or failed to load. Please reboot your machine and reinstall Quorvel, if the error persists, contact our support.</source>
        <translation>Драйвер Quorvel не установлен или не загрузился. Перезагрузите компьютер и переустановите Quorvel. Если ошибка сохранится, обратитесь в нашу поддержку.</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="336"/>
        <source>Proxy is inactive</source>
        <translation>Прокси неактивен</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="340"/>
        <source>Seems that a Firewall is blocking Quorvel driver. The packet redirection method will be changed in an attempt to solve the problem.</source>
        <translation>Похоже, брандмауэр блокирует драйвер Quorvel. Чтобы решить проблему, способ перенаправления пакетов будет изменён.</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="348"/>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="352"/>
        <source>Firewall blocked Quorvel.</source>
        <translation>Брандмауэр заблокировал Quorvel.</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="353"/>
        <source>Please disable Firewall or add Quorvel to exceptions. If error persist contact our support.</source>
        <translation>Отключите брандмауэр или добавьте Quorvel в исключения. Если ошибка сохранится, обратитесь в нашу поддержку.</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="365"/>
        <source>Proxy</source>
        <translation>Прокси</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="365"/>
        <source>A bad driver version was detected. Please reinstall Quorvel, and if the problem persists, contact our support.</source>
        <translation>Обнаружена неподходящая версия драйвера. Переустановите Quorvel, а если проблема сохранится, обратитесь в нашу поддержку.</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_stop.cpp" line="88"/>
        <source>Closing Quorvel</source>
        <translation>Закрытие Quorvel</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_stop.cpp" line="301"/>
        <source>Your session has expired. Please log in again.</source>
        <translation>Сеанс истёк. Войдите снова.</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_stop.cpp" line="315"/>
        <source>Your password has expired. Please set a new one.</source>
        <translation>Срок действия пароля истёк. Задайте новый.</translation>
    </message>
</context>
<context>
    <name>quorvel::Speedtest</name>
    <message>
        <location filename="../diagnostics/speedtest_run.cpp" line="190"/>
        <source>Could not resolve the test server address</source>
        <translation>Не удалось разрешить адрес тестового сервера</translation>
    </message>
    <message>
        <location filename="../diagnostics/speedtest_run.cpp" line="329"/>
        <source>No data transferred during the download test</source>
        <translation>Во время теста скачивания данные не передавались</translation>
    </message>
    <message>
        <location filename="../diagnostics/speedtest_run.cpp" line="343"/>
        <source>The download pre-test failed</source>
        <translation>Предварительный тест скачивания не удался</translation>
    </message>
    <message>
        <location filename="../diagnostics/speedtest_run.cpp" line="401"/>
        <source>No data transferred during the upload test</source>
        <translation>Во время теста отдачи данные не передавались</translation>
    </message>
    <message>
        <location filename="../diagnostics/speedtest_run.cpp" line="415"/>
        <source>The upload pre-test failed</source>
        <translation>Предварительный тест отдачи не удался</translation>
    </message>
    <message>
        <location filename="../diagnostics/speedtest_selection.cpp" line="62"/>
        <location filename="../diagnostics/speedtest_selection.cpp" line="85"/>
        <source>Could not retrieve the speedtest configuration</source>
        <translation>Не удалось получить конфигурацию теста скорости</translation>
    </message>
    <message>
        <location filename="../diagnostics/speedtest_selection.cpp" line="79"/>
        <source>The speedtest configuration is larger than %1 bytes</source>
        <translation>Конфигурация теста скорости превышает %1 байт</translation>
    </message>
    <message>
        <location filename="../diagnostics/speedtest_selection.cpp" line="94"/>
        <source>Invalid speedtest configuration</source>
        <translation>Недопустимая конфигурация теста скорости</translation>
    </message>
    <message>
        <location filename="../diagnostics/speedtest_selection.cpp" line="160"/>
        <source>No test servers could be retrieved</source>
        <translation>Не удалось получить тестовые серверы</translation>
    </message>
    <message>
        <location filename="../diagnostics/speedtest_selection.cpp" line="200"/>
        <location filename="../diagnostics/speedtest_selection.cpp" line="258"/>
        <source>Test servers did not respond</source>
        <translation>Тестовые серверы не ответили</translation>
    </message>
</context>
<context>
    <name>quorvel::SsoFlow</name>
    <message>
        <location filename="../login/sso_flow.cpp" line="46"/>
        <source>Cannot listen for the sign-in redirect on port %1</source>
        <translation>Не удаётся ожидать перенаправление входа на порту %1</translation>
    </message>
    <message>
        <location filename="../login/sso_flow.cpp" line="53"/>
        <source>Authentication successful. You may close this page and go back to the Quorvel app</source>
        <translation>Вход выполнен. Можно закрыть эту страницу и вернуться в приложение Quorvel</translation>
    </message>
</context>
<context>
    <name>quorvel::TrafficShaper</name>
    <message>
        <location filename="../shaper/socket_shaping.cpp" line="92"/>
        <source>Traffic shaping has no effect on this platform: no network interface carries a default route</source>
        <translation>Шейпинг трафика не работает на этой платформе: ни один сетевой интерфейс не имеет маршрута по умолчанию</translation>
    </message>
    <message>
        <location filename="../shaper/socket_shaping.cpp" line="118"/>
        <source>Traffic shaping has no effect: %1</source>
        <translation>Шейпинг трафика не работает: %1</translation>
    </message>
    <message>
        <location filename="../shaper/socket_shaping.cpp" line="125"/>
        <source>Traffic shaping has no effect on this platform: the traffic control of the network interfaces could not be set up</source>
        <translation>Шейпинг трафика не работает на этой платформе: не удалось настроить управление трафиком сетевых интерфейсов</translation>
    </message>
    <message>
        <location filename="../shaper/traffic_shaper_flow_control.cpp" line="123"/>
        <source>The traffic shaper could not set up traffic control on the network devices (%1). The log says more.</source>
        <translation>Шейпер трафика не смог настроить управление трафиком сетевых устройств (%1). Подробности в журнале.</translation>
    </message>
    <message>
        <location filename="../shaper/socket_shaping.cpp" line="142"/>
        <source>Traffic shaping has no effect on some network interfaces: %1</source>
        <translation>Шейпинг трафика не работает на некоторых сетевых интерфейсах: %1</translation>
    </message>
</context>
<context>
    <name>quorvel::TrafficShaperModel</name>
    <message>
        <location filename="../shaper/traffic_shaper_model.cpp" line="244"/>
        <source>System processes</source>
        <translation>Системные процессы</translation>
    </message>
</context>
<context>
    <name>quorvel::WinpkFilterThread</name>
    <message>
        <location filename="../proxy/winpk_filter_loop.cpp" line="303"/>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
</context>
</TS>
