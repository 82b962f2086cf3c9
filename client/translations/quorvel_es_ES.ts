<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>AboutQuorvel</name>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/AboutQuorvel.qml" line="16"/>
        <source>Apps added in the Last Month</source>
        <translation>Apps añadidas el último mes</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/AboutQuorvel.qml" line="17"/>
        <source>Total apps Supported</source>
        <translation>Total de apps compatibles</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/AboutQuorvel.qml" line="18"/>
        <source>Total Connections This Week</source>
        <translation>Conexiones totales esta semana</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/AboutQuorvel.qml" line="19"/>
        <source>Number of Servers</source>
        <translation>Número de servidores</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/AboutQuorvel.qml" line="58"/>
        <source>About Quorvel</source>
        <translation>Acerca de Quorvel</translation>
    </message>
</context>
<context>
    <name>AddAppDrawer</name>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="75"/>
        <source>Allow list updated!</source>
        <translation>¡Lista de permitidos actualizada!</translation>
    </message>
    <message numerus="yes">
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="76"/>
        <source>%n App(s) added in allow list.</source>
        <translation>
            <numerusform>Se ha añadido %n app a la lista de permitidos.</numerusform>
            <numerusform>Se han añadido %n apps a la lista de permitidos.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="120"/>
        <source>Add app</source>
        <translation>Añadir app</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="129"/>
        <source>Keep your essential apps untouched</source>
        <translation>No toques tus apps esenciales</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="154"/>
        <source>Running process</source>
        <translation>Proceso en ejecución</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="160"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="457"/>
        <source>Browse file</source>
        <translation>Buscar archivo</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="209"/>
        <source>Choose from active processes</source>
        <translation>Elige entre los procesos activos</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="436"/>
        <source>Select a program file or drag &amp; drop it here</source>
        <translation>Selecciona un archivo de programa o arrástralo aquí</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="477"/>
        <source>Select a program file</source>
        <translation>Selecciona un archivo de programa</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="656"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="685"/>
        <source>Add to allow list</source>
        <translation>Añadir a la lista de permitidos</translation>
    </message>
</context>
<context>
    <name>AdvancedConfigurationPopUp</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="70"/>
        <source>Use local routes first</source>
        <translation>Usar primero rutas locales</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="71"/>
        <source>Quorvel will give preference to routes from your location</source>
        <translation>Quorvel dará preferencia a las rutas desde tu ubicación</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="75"/>
        <source>Prefer IPv6 routes</source>
        <translation>Preferir rutas IPv6</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="76"/>
        <source>Quorvel will give preference to IPv6 routes</source>
        <translation>Quorvel dará preferencia a las rutas IPv6</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="106"/>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="113"/>
        <source>Download from Quorvel CDN</source>
        <translation>Descargar desde la CDN de Quorvel</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="143"/>
        <source>Use specific game server</source>
        <translation>Usar un servidor del juego específico</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="165"/>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="222"/>
        <source>Parallel routes</source>
        <translation>Rutas paralelas</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="189"/>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="246"/>
        <source>TCP Routes</source>
        <translation>Rutas TCP</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="201"/>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="258"/>
        <source>UDP Routes</source>
        <translation>Rutas UDP</translation>
    </message>
</context>
<context>
    <name>AmazonServersListModel</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="41"/>
        <source>US West</source>
        <translation>EE. UU. Oeste</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="43"/>
        <source>N. California / us-west-1</source>
        <translation>N. California / us-west-1</translation>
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
        <translation>EE. UU. Este</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="50"/>
        <source>N. Virginia / us-east-1</source>
        <translation>N. Virginia / us-east-1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="55"/>
        <source>Europe West</source>
        <translation>Europa Occidental</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="57"/>
        <source>Ireland / eu-west-1</source>
        <translation>Irlanda / eu-west-1</translation>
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
        <translation>Europa Central</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="64"/>
        <source>Frankfurt / eu-central-1</source>
        <translation>Fráncfort / eu-central-1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="69"/>
        <source>Asia Pacific NE</source>
        <translation>Asia-Pacífico NE</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="71"/>
        <source>Tokyo / ap-northeast-1</source>
        <translation>Tokio / ap-northeast-1</translation>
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
        <translation>Sudamérica</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="80"/>
        <source>SA</source>
        <translation>SA</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="83"/>
        <source>Africa</source>
        <translation>África</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="85"/>
        <source>Cape Town / af-south-1</source>
        <translation>Ciudad del Cabo / af-south-1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="87"/>
        <source>AF</source>
        <translation>AF</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="90"/>
        <source>Middle East</source>
        <translation>Oriente Medio</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="92"/>
        <source>Bahrain / me-south-1</source>
        <translation>Baréin / me-south-1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="94"/>
        <source>ME</source>
        <translation>ME</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="97"/>
        <source>Asia Pacific S</source>
        <translation>Asia-Pacífico S</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="99"/>
        <source>Mumbai / ap-south-1</source>
        <translation>Bombay / ap-south-1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="104"/>
        <source>Asia Pacific SE</source>
        <translation>Asia-Pacífico SE</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="106"/>
        <source>Sydney / ap-southeast-2</source>
        <translation>Sídney / ap-southeast-2</translation>
    </message>
</context>
<context>
    <name>AppsRegistry</name>
    <message>
        <location filename="../app/quorvel_app_app_status.cpp" line="22"/>
        <location filename="../storage/apps_registry.cpp" line="55"/>
        <source>Apps registry error</source>
        <translation>Error del registro de apps</translation>
    </message>
</context>
<context>
    <name>AsiaQuestionLoader</name>
    <message>
        <location filename="../qml/quorvel/content/dialogs/AsiaQuestionLoader.qml" line="18"/>
        <source>Connection rules have been updated</source>
        <translation>Se han actualizado las reglas de conexión</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/AsiaQuestionLoader.qml" line="20"/>
        <source>We have updated our network regions for Asia and Oceania.</source>
        <translation>Hemos actualizado nuestras regiones de red de Asia y Oceanía.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/AsiaQuestionLoader.qml" line="21"/>
        <source>With the introduction of Oceania existing rules might need to be updated. You currently have connection rules using Asia, do you wish to change it?</source>
        <translation>Con la incorporación de Oceanía, puede que tengas que actualizar algunas reglas. Ahora mismo tienes reglas de conexión que usan Asia. ¿Quieres cambiarlas?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/AsiaQuestionLoader.qml" line="22"/>
        <source>Change to Oceania</source>
        <translation>Cambiar a Oceanía</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/AsiaQuestionLoader.qml" line="23"/>
        <source>Keep Asia</source>
        <translation>Mantener Asia</translation>
    </message>
</context>
<context>
    <name>BandwidthCard</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthCard.qml" line="18"/>
        <source>Based on speed test on %1</source>
        <translation>Según el test de velocidad del %1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthCard.qml" line="19"/>
        <source>Manually set on %1</source>
        <translation>Configurado manualmente el %1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthCard.qml" line="38"/>
        <source>Bandwidth monitor</source>
        <translation>Monitor de ancho de banda</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthCard.qml" line="120"/>
        <source>Run speed test</source>
        <translation>Hacer test de velocidad</translation>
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
        <translation>Medición del ancho de banda</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthDrawer.qml" line="293"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthDrawer.qml" line="325"/>
        <source>Ok, start test</source>
        <translation>Vale, iniciar test</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthDrawer.qml" line="325"/>
        <source>Apply</source>
        <translation>Aplicar</translation>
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
        <translation>Prepárate para probar tu conexión</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthIntroductionPage.qml" line="33"/>
        <source>A speed test is required to apply traffic prioritization to your network.</source>
        <translation>Se necesita un test de velocidad para aplicar la priorización de tráfico a tu red.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthIntroductionPage.qml" line="45"/>
        <source>During the test, your internet may experience temporary instability.</source>
        <translation>Durante el test, tu conexión a internet puede sufrir inestabilidad temporal.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthIntroductionPage.qml" line="46"/>
        <source>For more accurate results, pause downloads and avoid using other devices on the network.</source>
        <translation>Para obtener resultados más precisos, pausa las descargas y evita usar otros dispositivos de la red.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthIntroductionPage.qml" line="47"/>
        <source>This test helps us define the best bandwidth to optimize your connection.</source>
        <translation>Este test nos ayuda a definir el mejor ancho de banda para optimizar tu conexión.</translation>
    </message>
</context>
<context>
    <name>BandwidthMeasurementPage</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthMeasurementPage.qml" line="79"/>
        <source>Test completed</source>
        <translation>Test completado</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthMeasurementPage.qml" line="79"/>
        <source>Testing your connection...</source>
        <translation>Probando tu conexión...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthMeasurementPage.qml" line="131"/>
        <source>This is the detected bandwidth for your connection.</source>
        <translation>Este es el ancho de banda detectado para tu conexión.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthMeasurementPage.qml" line="132"/>
        <source>Please wait while we measure the maximum bandwidth of your connection.</source>
        <translation>Espera mientras medimos el ancho de banda máximo de tu conexión.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthMeasurementPage.qml" line="149"/>
        <source>Download</source>
        <translation>Descarga</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthMeasurementPage.qml" line="150"/>
        <source>Upload</source>
        <translation>Subida</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthMeasurementPage.qml" line="201"/>
        <source>Test failed</source>
        <translation>Error en el test</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthMeasurementPage.qml" line="210"/>
        <source>It could be a network issue or a temporary error.</source>
        <translation>Puede deberse a un problema de red o a un error temporal.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthMeasurementPage.qml" line="222"/>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthMeasurementPage.qml" line="237"/>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthMeasurementPage.qml" line="274"/>
        <source>Primary network</source>
        <translation>Red principal</translation>
    </message>
</context>
<context>
    <name>BannerCarousel</name>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/BannerCarousel.qml" line="23"/>
        <source>&lt;b&gt;Enter the arena!&lt;/b&gt;</source>
        <translation>&lt;b&gt;¡Entra en la arena!&lt;/b&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/BannerCarousel.qml" line="31"/>
        <source>Join the &lt;b&gt;Quorvel Cup&lt;/b&gt;, our community tournament. &lt;br&gt; Build your team, &lt;b&gt;sign up&lt;/b&gt; and play &lt;br&gt;&lt;br&gt;&lt;b&gt;Quorvel Cup:&lt;/b&gt; play, compete, have fun!</source>
        <translation>Únete a la &lt;b&gt;Quorvel Cup&lt;/b&gt;, nuestro torneo de la comunidad. &lt;br&gt; Forma tu equipo, &lt;b&gt;inscríbete&lt;/b&gt; y juega &lt;br&gt;&lt;br&gt;&lt;b&gt;Quorvel Cup:&lt;/b&gt; ¡juega, compite y diviértete!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/BannerCarousel.qml" line="260"/>
        <source>For you</source>
        <translation>Para ti</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/BannerCarousel.qml" line="364"/>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>BlurDialogLoader</name>
    <message>
        <location filename="../qml/quorvel/content/dialogs/BlurDialogLoader.qml" line="10"/>
        <source>Checking for Updates...</source>
        <translation>Buscando actualizaciones...</translation>
    </message>
</context>
<context>
    <name>CardServerSelection</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection/CardServerSelection.qml" line="95"/>
        <source>Recommended</source>
        <translation>Recomendado</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection/CardServerSelection.qml" line="95"/>
        <source>Not Available</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection/CardServerSelection.qml" line="121"/>
        <source>This Game does not have %1 server selection.</source>
        <translation>Este juego no admite la selección de servidor (%1).</translation>
    </message>
</context>
<context>
    <name>CardsConnectionDelegate</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/CardsConnectionDelegate.qml" line="19"/>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/CardsConnectionDelegate.qml" line="20"/>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/CardsConnectionDelegate.qml" line="21"/>
        <source>Community Server</source>
        <translation>Servidor de la comunidad</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/CardsConnectionDelegate.qml" line="91"/>
        <source>Choose another server</source>
        <translation>Elegir otro servidor</translation>
    </message>
</context>
<context>
    <name>ChipComponent</name>
    <message>
        <location filename="../qml/quorvel/content/components/ChipComponent/ChipComponent.qml" line="11"/>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
</context>
<context>
    <name>ComboboxRoutes</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ComboboxRoutes.qml" line="61"/>
        <source>TCP Protocol</source>
        <translation>Protocolo TCP</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ComboboxRoutes.qml" line="61"/>
        <source>UDP Protocol</source>
        <translation>Protocolo UDP</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ComboboxRoutes.qml" line="63"/>
        <source>The connection-oriented protocol provides reliable communication with many features.</source>
        <translation>Protocolo orientado a conexión que ofrece una comunicación fiable con muchas funciones.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ComboboxRoutes.qml" line="64"/>
        <source>Connectionless real-time transport protocol offers faster communication process but poor reliability.</source>
        <translation>Protocolo de transporte en tiempo real sin conexión: comunicación más rápida, pero menos fiable.</translation>
    </message>
</context>
<context>
    <name>CommunityServers</name>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="20"/>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="21"/>
        <source>Adventure</source>
        <translation>Aventura</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="22"/>
        <source>Arcade</source>
        <translation>Arcade</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="23"/>
        <source>ARPG</source>
        <translation>ARPG</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="24"/>
        <source>Battle Royale</source>
        <translation>Battle Royale</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="25"/>
        <source>Card</source>
        <translation>Cartas</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="26"/>
        <source>Co-Op</source>
        <translation>Cooperativo</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="27"/>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="28"/>
        <source>Fight</source>
        <translation>Lucha</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="29"/>
        <source>Hack and Slash</source>
        <translation>Hack and Slash</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="30"/>
        <source>Horror</source>
        <translation>Terror</translation>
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
        <translation>Carreras</translation>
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
        <translation>Sandbox</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="37"/>
        <source>Shooter</source>
        <translation>Shooter</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="38"/>
        <source>Simulation</source>
        <translation>Simulación</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="39"/>
        <source>Soulslike</source>
        <translation>Soulslike</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="40"/>
        <source>Sport</source>
        <translation>Deportes</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="41"/>
        <source>Strategy</source>
        <translation>Estrategia</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="42"/>
        <source>Survivor</source>
        <translation>Supervivencia</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="43"/>
        <source>Tower Defense</source>
        <translation>Tower Defense</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="44"/>
        <source>TCG</source>
        <translation>TCG</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="45"/>
        <source>TPS</source>
        <translation>TPS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="46"/>
        <source>Turn</source>
        <translation>Por turnos</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="47"/>
        <source>VR</source>
        <translation>VR</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="72"/>
        <source>Community Servers</source>
        <translation>Servidores de la comunidad</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="108"/>
        <source>Want your server here?</source>
        <translation>¿Quieres que tu servidor aparezca aquí?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="178"/>
        <source>No results</source>
        <translation>Sin resultados</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="179"/>
        <source>Nothing matched your search or filters.</source>
        <translation>Nada coincide con tu búsqueda o tus filtros.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="180"/>
        <source>Explore other options. &lt;a href=&quot;#&quot;&gt;View all games&lt;/a&gt;</source>
        <translation>Explora otras opciones. &lt;a href=&quot;#&quot;&gt;Ver todos los juegos&lt;/a&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="18"/>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="383"/>
        <source>Newest</source>
        <translation>Más nuevos</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="20"/>
        <source>Recent</source>
        <translation>Recientes</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="22"/>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="24"/>
        <source>A-Z</source>
        <translation>A-Z</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="26"/>
        <source>Z-A</source>
        <translation>Z-A</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="49"/>
        <source>Explore and play</source>
        <translation>Explora y juega</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="73"/>
        <source>Play on the best community servers with free Quorvel optimization, ensuring better network performance for private games.</source>
        <translation>Juega en los mejores servidores de la comunidad con la optimización gratuita de Quorvel y disfruta de un mejor rendimiento de red en partidas privadas.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="89"/>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="168"/>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="323"/>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="357"/>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServerCard.qml" line="302"/>
        <source>Official website</source>
        <translation>Web oficial</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServerCard.qml" line="353"/>
        <source>Optimize server</source>
        <translation>Optimizar servidor</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServerCard.qml" line="393"/>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
</context>
<context>
    <name>CommunityServersFilterBar</name>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="228"/>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="249"/>
        <source>Region</source>
        <translation>Región</translation>
    </message>
</context>
<context>
    <name>ConnectionBar</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/ConnectionBar.qml" line="87"/>
        <source>Connections</source>
        <translation>Conexiones</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/ConnectionBar.qml" line="110"/>
        <source>Go to Connections</source>
        <translation>Ir a Conexiones</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/ConnectionBar.qml" line="205"/>
        <source>Add</source>
        <translation>Añadir</translation>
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
        <translation>Detalles de conexión de %1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="69"/>
        <source>General status</source>
        <translation>Estado general</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="72"/>
        <source>Quorvel server</source>
        <translation>Servidor de Quorvel</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="75"/>
        <source>Game server</source>
        <translation>Servidor del juego</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="78"/>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="81"/>
        <source>Protocol / Port</source>
        <translation>Protocolo / Puerto</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="92"/>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="95"/>
        <source>Last ping</source>
        <translation>Último ping</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="98"/>
        <source>Average ping</source>
        <translation>Ping medio</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="101"/>
        <source>Higher ping</source>
        <translation>Ping más alto</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="104"/>
        <source>Lower ping</source>
        <translation>Ping más bajo</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="113"/>
        <source>Data connection</source>
        <translation>Datos de la conexión</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="116"/>
        <source>Bytes sent</source>
        <translation>Bytes enviados</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="119"/>
        <source>Bytes received</source>
        <translation>Bytes recibidos</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="123"/>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="128"/>
        <source>Packet loss</source>
        <translation>Pérdida de paquetes</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="159"/>
        <source>Ping chart</source>
        <translation>Gráfico de ping</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="166"/>
        <source>Route details</source>
        <translation>Detalles de la ruta</translation>
    </message>
    <message>
        <location filename="../models/connection_details.cpp" line="141"/>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>ConnectionPage</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/ConnectionPage.qml" line="11"/>
        <source>Connections</source>
        <translation>Conexiones</translation>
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
        <translation>Aplicación</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="92"/>
        <source>Quorvel Server</source>
        <translation>Servidor de Quorvel</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="92"/>
        <source>Game Server</source>
        <translation>Servidor del juego</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="92"/>
        <source>Protocol</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="92"/>
        <source>Sent</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="93"/>
        <source>Received</source>
        <translation>Recibido</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="93"/>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="93"/>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="406"/>
        <source>Multi internet inactive</source>
        <translation>Multi Internet inactivo</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="406"/>
        <source>Multi internet enabled</source>
        <translation>Multi Internet activado</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="408"/>
        <source>Needs attention. Only one interface with active service; Multi Internet is currently inactive. You need 2+ interfaces.</source>
        <translation>Requiere atención. Solo hay una interfaz con servicio activo; Multi Internet está inactivo. Necesitas 2 o más interfaces.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="409"/>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Estamos usando más de una conexión a la vez para optimizar tus aplicaciones y evitar interrupciones en tus sesiones.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="460"/>
        <source>Connection details</source>
        <translation>Detalles de la conexión</translation>
    </message>
</context>
<context>
    <name>ConnectionsModel</name>
    <message>
        <location filename="../models/connections_model.cpp" line="331"/>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>ConnectionsState</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsState.qml" line="26"/>
        <source>No active connections</source>
        <translation>No hay conexiones activas</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsState.qml" line="27"/>
        <source>Optimize for better performance. Data will appear.</source>
        <translation>Optimiza para mejorar el rendimiento. Los datos aparecerán aquí.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsState.qml" line="28"/>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</source>
        <translation>¿Necesitas ayuda? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</translation>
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
        <translation>El servidor no responde</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSection.qml" line="235"/>
        <source>Server communication unavailable for this region</source>
        <translation>No hay comunicación con el servidor en esta región</translation>
    </message>
</context>
<context>
    <name>ContinentSelection</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml" line="115"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml" line="182"/>
        <source>Where do you want to check the ping?</source>
        <translation>¿Dónde quieres comprobar el ping?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml" line="183"/>
        <source>Select which game and server to analyze. Uncheck any you don&apos;t need, or keep all selected to check all available servers.</source>
        <translation>Selecciona qué juego y qué servidor analizar. Desmarca los que no necesites o deja todos marcados para comprobar todos los servidores disponibles.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml" line="210"/>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message numerus="yes">
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml" line="279"/>
        <source>%n available server region(s)</source>
        <translation>
            <numerusform>%n región de servidor disponible</numerusform>
            <numerusform>%n regiones de servidor disponibles</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml" line="309"/>
        <source>Change game</source>
        <translation>Cambiar juego</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml" line="371"/>
        <source>Server region</source>
        <translation>Región del servidor</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml" line="393"/>
        <source>Server locations</source>
        <translation>Ubicaciones de servidores</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml" line="554"/>
        <source>Ping measurement unavailable</source>
        <translation>Medición de ping no disponible</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml" line="555"/>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>Puede deberse a un problema del servidor o a un error temporal. Inténtalo de nuevo más tarde.</translation>
    </message>
</context>
<context>
    <name>CustomComboboxPingChart</name>
    <message>
        <location filename="../qml/quorvel/content/components/RttChart/CustomComboboxPingChart.qml" line="23"/>
        <source>1 min</source>
        <translation>1 min</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/RttChart/CustomComboboxPingChart.qml" line="27"/>
        <source>5 min</source>
        <translation>5 min</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/RttChart/CustomComboboxPingChart.qml" line="31"/>
        <source>15 min</source>
        <translation>15 min</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/RttChart/CustomComboboxPingChart.qml" line="35"/>
        <source>30 min</source>
        <translation>30 min</translation>
    </message>
</context>
<context>
    <name>CustomComboboxServerProtocol</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/CustomComboboxServerProtocol.qml" line="35"/>
        <source>Server Protocol</source>
        <translation>Protocolo del servidor</translation>
    </message>
</context>
<context>
    <name>CustomLegend</name>
    <message>
        <location filename="../qml/quorvel/content/components/RttChart/CustomLegend.qml" line="25"/>
        <source>Actual ping</source>
        <translation>Ping actual</translation>
    </message>
</context>
<context>
    <name>DNSOptimizerTab</name>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="21"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="202"/>
        <source>Good</source>
        <translation>Bueno</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="22"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="203"/>
        <source>Fair</source>
        <translation>Aceptable</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="23"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="204"/>
        <source>Poor</source>
        <translation>Malo</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="24"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="67"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="205"/>
        <source>Unresponsive</source>
        <translation>Sin respuesta</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="25"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="63"/>
        <source>Not measured</source>
        <translation>No medido</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="30"/>
        <source>This DNS entry refers to the local/system DNS and may be cached, so its response time cannot be reliably measured.</source>
        <translation>Esta entrada de DNS corresponde al DNS local o del sistema y puede estar en caché, por lo que su tiempo de respuesta no se puede medir con fiabilidad.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="68"/>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="90"/>
        <source>Default system DNS applied!</source>
        <translation>¡DNS predeterminado del sistema aplicado!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="91"/>
        <source>Your DNS settings have been reset to the system default.</source>
        <translation>Tu configuración de DNS se ha restablecido a la predeterminada del sistema.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="92"/>
        <source>Refreshing DNS list...</source>
        <translation>Actualizando la lista de DNS...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="92"/>
        <source>Testing all DNS servers and updating their ranks.</source>
        <translation>Probando todos los servidores DNS y actualizando su clasificación.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="94"/>
        <source>Fastest DNS applied!</source>
        <translation>¡DNS más rápido aplicado!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="95"/>
        <source>Your connection is now using the fastest DNS server available.</source>
        <translation>Tu conexión ya usa el servidor DNS más rápido disponible.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="96"/>
        <source>DNS applied!</source>
        <translation>¡DNS aplicado!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="96"/>
        <source>Your connection is now using the selected DNS server.</source>
        <translation>Tu conexión ya usa el servidor DNS seleccionado.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="98"/>
        <source>Something went wrong!</source>
        <translation>¡Algo ha salido mal!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="99"/>
        <source>Unable to apply the DNS server. Please try again or contact support.</source>
        <translation>No se ha podido aplicar el servidor DNS. Inténtalo de nuevo o contacta con soporte.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="180"/>
        <source>Rank DNS servers</source>
        <translation>Clasificar servidores DNS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="199"/>
        <source>DNS response time</source>
        <translation>Tiempo de respuesta del DNS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="200"/>
        <source>An efficient DNS speeds up address resolution, leading to faster and more stable connections.</source>
        <translation>Un DNS eficiente agiliza la resolución de direcciones y ofrece conexiones más rápidas y estables.</translation>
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
        <translation>&gt; 200 ms o sin respuesta</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="219"/>
        <source>Updated at %1</source>
        <translation>Actualizado: %1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="261"/>
        <source>Run test again</source>
        <translation>Repetir test</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="285"/>
        <source>Update DNS analyses</source>
        <translation>Actualizar análisis de DNS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="304"/>
        <source>Reset system default</source>
        <translation>Restablecer predeterminado del sistema</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="370"/>
        <source>Testing DNS servers</source>
        <translation>Probando servidores DNS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="379"/>
        <source>This will only take a few seconds...</source>
        <translation>Solo tardará unos segundos...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="405"/>
        <source>Unable to complete the DNS test.</source>
        <translation>No se ha podido completar el test de DNS.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="406"/>
        <source>Something interrupted the automatic analysis.</source>
        <translation>Algo ha interrumpido el análisis automático.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="407"/>
        <source>&lt;a href=&apos;#&apos;&gt;Try again&lt;/a&gt; or come back later.</source>
        <translation>&lt;a href=&apos;#&apos;&gt;Inténtalo de nuevo&lt;/a&gt; o vuelve más tarde.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="432"/>
        <source>DNS Optimizer needs systemd-resolved</source>
        <translation>El Optimizador de DNS necesita systemd-resolved</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="433"/>
        <source>DNS Optimizer is not supported on IPv6-only networks</source>
        <translation>El Optimizador de DNS no es compatible con redes solo IPv6</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="435"/>
        <source>Start the systemd-resolved service to use it.</source>
        <translation>Inicia el servicio systemd-resolved para usarlo.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="436"/>
        <source>Connect or configure your network to use IPv4 to enable it.</source>
        <translation>Conecta o configura tu red para usar IPv4 y activarlo.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="547"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="774"/>
        <source>Current</source>
        <translation>Actual</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="578"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="805"/>
        <source>Fastest</source>
        <translation>Más rápido</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="594"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="820"/>
        <source>Avg. response</source>
        <translation>Resp. media</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="890"/>
        <source>Choose fastest</source>
        <translation>Elegir el más rápido</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="890"/>
        <source>Choose</source>
        <translation>Elegir</translation>
    </message>
</context>
<context>
    <name>DefaultSettingsDelegate</name>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="112"/>
        <source>Language not available</source>
        <translation>Idioma no disponible</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="117"/>
        <source>Language changed</source>
        <translation>Idioma cambiado</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="138"/>
        <source>Restarting Proxy</source>
        <translation>Reiniciando el proxy</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="222"/>
        <source>Clear Exceptions</source>
        <translation>Borrar excepciones</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="223"/>
        <source>Reset Settings</source>
        <translation>Restablecer ajustes</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="225"/>
        <source> Are you sure you want to clear those exceptions? </source>
        <translation> ¿Seguro que quieres borrar esas excepciones? </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="226"/>
        <source>Are you sure you want to reset the settings?</source>
        <translation>¿Seguro que quieres restablecer los ajustes?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="227"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="228"/>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="275"/>
        <source>Interface Language</source>
        <translation>Idioma de la interfaz</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="329"/>
        <source>Window Size</source>
        <translation>Tamaño de la ventana</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="351"/>
        <source>Max. (1440 x 810)</source>
        <translation>Máx. (1440 x 810)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="355"/>
        <source>Min. (1080 x 607)</source>
        <translation>Mín. (1080 x 607)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="376"/>
        <source>Window Size changed</source>
        <translation>Tamaño de la ventana cambiado</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="481"/>
        <source>Automatic (Recommended)</source>
        <translation>Automático (recomendado)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="484"/>
        <source>TUN pair</source>
        <translation>par TUN</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="487"/>
        <source>Netfilter</source>
        <translation>Netfilter</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="535"/>
        <source>Select a key</source>
        <translation>Selecciona una tecla</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="584"/>
        <source>You will have to restart your computer</source>
        <translation>Tendrás que reiniciar el ordenador</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="585"/>
        <source>Functionality unavailable</source>
        <translation>Función no disponible</translation>
    </message>
</context>
<context>
    <name>DescriptionLeftOnboarding</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/DescriptionLeftOnboarding.qml" line="16"/>
        <source>Get to know</source>
        <translation>Descubre</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/DescriptionLeftOnboarding.qml" line="16"/>
        <source>Scanner</source>
        <translation>Escáner</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/DescriptionLeftOnboarding.qml" line="16"/>
        <source>Real-time</source>
        <translation>Tiempo real</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/DescriptionLeftOnboarding.qml" line="16"/>
        <source>Ping check</source>
        <translation>Comprobar ping</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/DescriptionLeftOnboarding.qml" line="32"/>
        <source>Discover the Network Analyzer</source>
        <translation>Descubre el Analizador de red</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/DescriptionLeftOnboarding.qml" line="104"/>
        <source>Don&apos;t show again</source>
        <translation>No volver a mostrar</translation>
    </message>
</context>
<context>
    <name>DetailsPopup</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/DetailsPopup.qml" line="38"/>
        <source>What is it?</source>
        <translation>¿Qué es?</translation>
    </message>
</context>
<context>
    <name>DiagnosticServer</name>
    <message>
        <location filename="../ping/diagnostic_server.cpp" line="200"/>
        <source>Cannot resolve %1: %2</source>
        <translation>No se puede resolver %1: %2</translation>
    </message>
    <message>
        <location filename="../ping/diagnostic_server.cpp" line="207"/>
        <source>No IP found for %1</source>
        <translation>No se ha encontrado ninguna IP para %1</translation>
    </message>
    <message>
        <location filename="../ping/diagnostic_server.cpp" line="229"/>
        <source>Gateway: %1</source>
        <translation>Puerta de enlace: %1</translation>
    </message>
    <message>
        <location filename="../ping/diagnostic_server.cpp" line="239"/>
        <source>Cannot find gateway: %1</source>
        <translation>No se encuentra la puerta de enlace: %1</translation>
    </message>
    <message>
        <location filename="../ping/diagnostic_server.cpp" line="312"/>
        <source>Spike detected (%1 ms)</source>
        <translation>Pico detectado (%1 ms)</translation>
    </message>
    <message>
        <location filename="../ping/diagnostic_server.cpp" line="335"/>
        <source>Packet loss detected</source>
        <translation>Pérdida de paquetes detectada</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Diagnostics.qml" line="28"/>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Diagnostics.qml" line="34"/>
        <source>Gateway</source>
        <translation>Puerta de enlace</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Diagnostics.qml" line="40"/>
        <source>Amazon AWS</source>
        <translation>Amazon AWS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Diagnostics.qml" line="72"/>
        <source>Network Analyzer</source>
        <translation>Analizador de red</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Diagnostics.qml" line="271"/>
        <source>Export result</source>
        <translation>Exportar resultado</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Diagnostics.qml" line="365"/>
        <source>How it works</source>
        <translation>Cómo funciona</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Diagnostics.qml" line="409"/>
        <source>Scanner</source>
        <translation>Escáner</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Diagnostics.qml" line="409"/>
        <source>Real-time monitoring</source>
        <translation>Monitorización en tiempo real</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Diagnostics.qml" line="409"/>
        <source>Ping for games</source>
        <translation>Ping de juegos</translation>
    </message>
    <message>
        <location filename="../diagnostics/diagnostics.cpp" line="23"/>
        <source>Diagnostics connection error</source>
        <translation>Error de conexión del diagnóstico</translation>
    </message>
    <message>
        <location filename="../diagnostics/diagnostics.cpp" line="35"/>
        <source>Diagnostics server error</source>
        <translation>Error del servidor de diagnóstico</translation>
    </message>
    <message>
        <location filename="../diagnostics/diagnostics.cpp" line="70"/>
        <source>&quot;%1&quot; is not a port number (1 to 65535)</source>
        <translation>&quot;%1&quot; no es un número de puerto (de 1 a 65535)</translation>
    </message>
    <message>
        <location filename="../diagnostics/diagnostics.cpp" line="76"/>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <location filename="../diagnostics/diagnostics.cpp" line="77"/>
        <source>Connecting to the diagnostics server...</source>
        <translation>Conectando con el servidor de diagnóstico...</translation>
    </message>
</context>
<context>
    <name>Diagram</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/Diagram/Diagram.qml" line="49"/>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/Diagram/Diagram.qml" line="51"/>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
</context>
<context>
    <name>DiagramPage</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/DiagramPage.qml" line="21"/>
        <source>Estimated ping (%1)</source>
        <translation>Ping estimado (%1)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/DiagramPage.qml" line="23"/>
        <source>Estimated ping</source>
        <translation>Ping estimado</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/DiagramPage.qml" line="48"/>
        <source>Diagram updated successfully.</source>
        <translation>Diagrama actualizado correctamente.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/DiagramPage.qml" line="50"/>
        <source>Diagram update failed. Try again</source>
        <translation>No se ha podido actualizar el diagrama. Inténtalo de nuevo</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/DiagramPage.qml" line="80"/>
        <source>Game route diagram</source>
        <translation>Diagrama de la ruta del juego</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/DiagramPage.qml" line="134"/>
        <source>Refresh diagram</source>
        <translation>Actualizar diagrama</translation>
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
        <translation>Auto</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/DiagramShape.qml" line="189"/>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
</context>
<context>
    <name>DiagramShapeRelayBox</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/DiagramShapeParts/DiagramShapeRelayBox.qml" line="53"/>
        <source>Quorvel Server</source>
        <translation>Servidor de Quorvel</translation>
    </message>
</context>
<context>
    <name>DisconnectionWarningLoader</name>
    <message>
        <location filename="../qml/quorvel/content/dialogs/DisconnectionWarningLoader.qml" line="40"/>
        <source>Turn off optimization for [%1]</source>
        <translation>Desactivar la optimización de [%1]</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/DisconnectionWarningLoader.qml" line="41"/>
        <source>This connection will be stopped. To optimize it again, you’ll need to turn the toggle back on.</source>
        <translation>Esta conexión se detendrá. Para volver a optimizarla, tendrás que activar de nuevo el interruptor.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/DisconnectionWarningLoader.qml" line="42"/>
        <source>Do you want to continue?</source>
        <translation>¿Quieres continuar?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/DisconnectionWarningLoader.qml" line="43"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/DisconnectionWarningLoader.qml" line="44"/>
        <source>Yes, turn off</source>
        <translation>Sí, desactivar</translation>
    </message>
</context>
<context>
    <name>DynamicCarousel</name>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/DynamicCarousel.qml" line="174"/>
        <source>Play</source>
        <translation>Jugar</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/Error.qml" line="40"/>
        <source>An error occurred while loading</source>
        <translation>Se ha producido un error al cargar</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/Error.qml" line="64"/>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>Exceptions</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="50"/>
        <source>Add exception</source>
        <translation>Añadir excepción</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="69"/>
        <source>Choose apps to bypass speed limits</source>
        <translation>Elige apps que se salten los límites de velocidad</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="102"/>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="148"/>
        <source>Add app</source>
        <translation>Añadir app</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="182"/>
        <source>Programs (*)</source>
        <translation>Programas (*)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="215"/>
        <source>No exceptions added</source>
        <translation>No hay excepciones</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="216"/>
        <source>Add apps to bypass speed restrictions. Data will appear.</source>
        <translation>Añade apps para que se salten las restricciones de velocidad. Los datos aparecerán aquí.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="217"/>
        <source>Unrestricted downloads? &lt;a href=&quot;#&quot;&gt; Add App &lt;/a&gt;</source>
        <translation>¿Descargas sin límites? &lt;a href=&quot;#&quot;&gt; Añadir app &lt;/a&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="241"/>
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="241"/>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="241"/>
        <source>Local</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="391"/>
        <source>Clear Exceptions</source>
        <translation>Borrar excepciones</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="392"/>
        <source>Are you sure you want to clear all exceptions?</source>
        <translation>¿Seguro que quieres borrar todas las excepciones?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="393"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="394"/>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>FTUEStartModal</name>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUEStartModal.qml" line="123"/>
        <source>Learn how to set up a game.</source>
        <translation>Aprende a configurar un juego.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUEStartModal.qml" line="142"/>
        <source>This is a route configuration simulation. After completing the tutorial, follow the instructions to set up your game.</source>
        <translation>Esto es una simulación de configuración de rutas. Cuando termines el tutorial, sigue las instrucciones para configurar tu juego.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUEStartModal.qml" line="174"/>
        <source>Skip tutorial</source>
        <translation>Saltar tutorial</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUEStartModal.qml" line="215"/>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
</context>
<context>
    <name>FTUEStepDialog</name>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUEStepDialog.qml" line="186"/>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUEStepDialog.qml" line="240"/>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUEStepDialog.qml" line="266"/>
        <source>Conclude</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUEStepDialog.qml" line="279"/>
        <source>Skip</source>
        <translation>Saltar</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUEStepDialog.qml" line="284"/>
        <source>Continue later</source>
        <translation>Continuar más tarde</translation>
    </message>
</context>
<context>
    <name>FTUESteps</name>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="13"/>
        <source>Manage your optimized connections</source>
        <translation>Gestiona tus conexiones optimizadas</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="14"/>
        <source>Quickly access the connection settings for each optimized game. Add or remove applications, and enable or disable optimizations.</source>
        <translation>Accede rápidamente a los ajustes de conexión de cada juego optimizado. Añade o quita aplicaciones y activa o desactiva optimizaciones.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="21"/>
        <source>Choose the game or app to optimize</source>
        <translation>Elige el juego o la app que quieres optimizar</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="22"/>
        <source>When you click to add a connection, you will be redirected to our library. Use the search or filters to quickly find the application you want to optimize.</source>
        <translation>Al pulsar para añadir una conexión, irás a nuestra biblioteca. Usa la búsqueda o los filtros para encontrar rápidamente la aplicación que quieres optimizar.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="28"/>
        <source>Select a region or server</source>
        <translation>Selecciona una región o un servidor</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="29"/>
        <source>This rule defines the Quorvel routes used between you and the game server. Choose between automatic mode (recommended) or manual mode.</source>
        <translation>Esta regla define las rutas de Quorvel que se usan entre tú y el servidor del juego. Elige entre el modo automático (recomendado) o el modo manual.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="35"/>
        <source>Select a route</source>
        <translation>Selecciona una ruta</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="36"/>
        <source>In automatic mode, simply select your region, and we&apos;ll find the best server for you. In manual mode, first choose a region, then select a server. To help you decide, the ping for each server is displayed.</source>
        <translation>En el modo automático, solo tienes que seleccionar tu región y buscaremos el mejor servidor para ti. En el modo manual, primero elige una región y luego selecciona un servidor. Para ayudarte a decidir, se muestra el ping de cada servidor.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="43"/>
        <source>What are advanced settings?</source>
        <translation>¿Qué son los ajustes avanzados?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="44"/>
        <source>Recommended for users with network expertise, these options allow you to customize your connection by adjusting route prioritization by country, enabling IPv6 support, and configuring protocols. Otherwise, the default settings ensure optimal performance.</source>
        <translation>Recomendadas para usuarios con conocimientos de redes, estas opciones te permiten personalizar tu conexión: ajustar la prioridad de rutas por país, activar la compatibilidad con IPv6 y configurar protocolos. Si no, los ajustes predeterminados garantizan un rendimiento óptimo.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="51"/>
        <source>Update Quorvel routes if needed</source>
        <translation>Actualiza las rutas de Quorvel si es necesario</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="52"/>
        <source>Here, you can update all routes again. The same analysis and loading process performed after login will be repeated.</source>
        <translation>Aquí puedes volver a actualizar todas las rutas. Se repetirá el mismo proceso de análisis y carga que se hace al iniciar sesión.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="59"/>
        <source>Ready to optimize</source>
        <translation>Listo para optimizar</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="60"/>
        <source>After selecting the application and route, click &quot;Apply Routes&quot; to optimize your connection. Now, just start your game and enjoy!</source>
        <translation>Después de seleccionar la aplicación y la ruta, pulsa &quot;Aplicar rutas&quot; para optimizar tu conexión. ¡Ahora solo tienes que iniciar el juego y disfrutar!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="67"/>
        <source>If you want to stop optimization</source>
        <translation>Si quieres detener la optimización</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="68"/>
        <source>You can disable the connection anytime using this button or the connection card in Home and Connections. When disabled, your connection to the game servers will revert to your internet provider’s default settings.</source>
        <translation>Puedes desactivar la conexión en cualquier momento con este botón o con la tarjeta de conexión en Inicio y Conexiones. Al desactivarla, tu conexión con los servidores del juego volverá a la configuración predeterminada de tu proveedor de internet.</translation>
    </message>
</context>
<context>
    <name>FTUETooltip</name>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUETooltip.qml" line="189"/>
        <source>Learn how to configure a route</source>
        <translation>Aprende a configurar una ruta</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUETooltip.qml" line="198"/>
        <source>Start step by step</source>
        <translation>Empezar paso a paso</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUETooltip.qml" line="228"/>
        <source>You haven&apos;t finished the tutorial yet</source>
        <translation>Aún no has terminado el tutorial</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUETooltip.qml" line="292"/>
        <source>Continue tutorial</source>
        <translation>Continuar tutorial</translation>
    </message>
</context>
<context>
    <name>FpsBoostController</name>
    <message>
        <location filename="../pcboost/fps_boost_controller.cpp" line="654"/>
        <source>Energy Efficient Ethernet (EEE) reduce power consumption during periods of low data activity, but leads to performance impact. But to disable EEE now, network adapters must be restarted and Internet-connections must be interrupted.</source>
        <translation>Energy Efficient Ethernet (EEE) reduce el consumo de energía en los periodos de poca actividad de datos, pero afecta al rendimiento. Para desactivar EEE ahora, hay que reiniciar los adaptadores de red, lo que interrumpirá las conexiones a internet.</translation>
    </message>
    <message>
        <location filename="../pcboost/fps_boost_controller.cpp" line="660"/>
        <source>Disable EEE and restart network adapters now?</source>
        <translation>¿Desactivar EEE y reiniciar ahora los adaptadores de red?</translation>
    </message>
</context>
<context>
    <name>GamePage</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="29"/>
        <source>Choose a region or server</source>
        <translation>Elige una región o un servidor</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="66"/>
        <source>Settings reset successfully.</source>
        <translation>Ajustes restablecidos correctamente.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="79"/>
        <source>Overlay enabled!</source>
        <translation>¡Overlay activado!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="79"/>
        <source>Open the game and view the data.</source>
        <translation>Abre el juego y consulta los datos.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="121"/>
        <source>Routes could not be disabled.</source>
        <translation>No se han podido desactivar las rutas.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="125"/>
        <source>Routes disabled successfully.</source>
        <translation>Rutas desactivadas correctamente.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="177"/>
        <source>Reset settings</source>
        <translation>Restablecer ajustes</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="230"/>
        <source>Apply routes</source>
        <translation>Aplicar rutas</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="298"/>
        <source>Choose a region or server first.</source>
        <translation>Primero elige una región o un servidor.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="317"/>
        <source>Activate in-game overlay</source>
        <translation>Activar overlay en el juego</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="318"/>
        <source>To enable this feature, we will need to change some settings for you.</source>
        <translation>Para activar esta función, tendremos que cambiar algunos ajustes por ti.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="319"/>
        <source>This can include:&lt;br&gt; • Turning on &quot;Hardware data monitoring&quot; in &lt;i&gt;General Settings&lt;/i&gt;; and/or&lt;br&gt; • Turn off the &quot;Turn off Windows Performance Counters&quot; setting in &lt;i&gt;System Tweaks&lt;/i&gt;.&lt;br&gt;&lt;br&gt; Otherwise the overlay won&apos;t work.</source>
        <translation>Esto puede incluir:&lt;br&gt; • Activar &quot;Monitorización de datos del hardware&quot; en &lt;i&gt;Ajustes generales&lt;/i&gt;; y/o&lt;br&gt; • Desactivar el ajuste &quot;Desactivar los contadores de rendimiento de Windows&quot; en &lt;i&gt;Ajustes del sistema&lt;/i&gt;.&lt;br&gt;&lt;br&gt; Si no, el overlay no funcionará.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="320"/>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="360"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="321"/>
        <source>Restart PC to apply changes</source>
        <translation>Reinicia el PC para aplicar los cambios</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="322"/>
        <source>Apply changes</source>
        <translation>Aplicar cambios</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="357"/>
        <source>Reset app settings</source>
        <translation>Restablecer ajustes de la app</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="358"/>
        <source>This will reset the route settings for this application, clearing any applied routes and advanced configurations.</source>
        <translation>Se restablecerán los ajustes de rutas de esta aplicación y se borrarán las rutas aplicadas y las configuraciones avanzadas.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="359"/>
        <source>Do you want to continue? </source>
        <translation>¿Quieres continuar? </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="361"/>
        <source>Yes, reset</source>
        <translation>Sí, restablecer</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="439"/>
        <source>Successfully optimized routes.</source>
        <translation>Rutas optimizadas correctamente.</translation>
    </message>
</context>
<context>
    <name>GamePageBody</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageBody.qml" line="64"/>
        <source>Server unavailable</source>
        <translation>Servidor no disponible</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageBody.qml" line="65"/>
        <source>Looks like this selected server is taking a break.</source>
        <translation>Parece que el servidor seleccionado se está tomando un descanso.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageBody.qml" line="66"/>
        <source>Pick another one to keep gaming smooth. &lt;a href=&quot;#&quot;&gt;Change server&lt;/a&gt;</source>
        <translation>Elige otro para seguir jugando sin problemas. &lt;a href=&quot;#&quot;&gt;Cambiar servidor&lt;/a&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageBody.qml" line="78"/>
        <source>No game route yet</source>
        <translation>Aún no hay ruta de juego</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageBody.qml" line="79"/>
        <source>Select route to improve gameplay. Diagram will appear.</source>
        <translation>Selecciona una ruta para mejorar tu experiencia de juego. Aquí aparecerá el diagrama.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageBody.qml" line="80"/>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt;Tutorial&lt;/a&gt;</source>
        <translation>¿Necesitas ayuda? &lt;a href=&quot;#&quot;&gt;Tutorial&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>GamePageController</name>
    <message>
        <location filename="../controllers/game_page_regions.cpp" line="24"/>
        <source>All regions</source>
        <translation>Todas las regiones</translation>
    </message>
    <message>
        <location filename="../controllers/game_page_regions.cpp" line="25"/>
        <source>Africa</source>
        <translation>África</translation>
    </message>
    <message>
        <location filename="../controllers/game_page_regions.cpp" line="26"/>
        <source>Asia</source>
        <translation>Asia</translation>
    </message>
    <message>
        <location filename="../controllers/game_page_regions.cpp" line="27"/>
        <source>North America</source>
        <translation>Norteamérica</translation>
    </message>
    <message>
        <location filename="../controllers/game_page_regions.cpp" line="28"/>
        <source>South America</source>
        <translation>Sudamérica</translation>
    </message>
    <message>
        <location filename="../controllers/game_page_regions.cpp" line="29"/>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <location filename="../controllers/game_page_regions.cpp" line="30"/>
        <source>Oceania</source>
        <translation>Oceanía</translation>
    </message>
</context>
<context>
    <name>GamePageNetworkInterfacesModel</name>
    <message>
        <location filename="../models/game_page_network_interfaces_model.cpp" line="34"/>
        <source>All</source>
        <translation>Todos</translation>
    </message>
</context>
<context>
    <name>GamePageRouteBar</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageRouteBar.qml" line="99"/>
        <source>Community</source>
        <translation>Comunidad</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageRouteBar.qml" line="99"/>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageRouteBar.qml" line="129"/>
        <source>Choose another server</source>
        <translation>Elegir otro servidor</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageRouteBar.qml" line="158"/>
        <source>Redirect login</source>
        <translation>Redirigir inicio de sesión</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageRouteBar.qml" line="215"/>
        <source>Re-optimize</source>
        <translation>Reoptimizar</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageRouteBar.qml" line="282"/>
        <source>Advanced settings</source>
        <translation>Ajustes avanzados</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageRouteBar.qml" line="297"/>
        <source>Re-optimize all routes</source>
        <translation>Reoptimizar todas las rutas</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageRouteBar.qml" line="298"/>
        <source>Do you really want to optimize all routes again? This action may take a few seconds.</source>
        <translation>¿Seguro que quieres volver a optimizar todas las rutas? Puede tardar unos segundos.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageRouteBar.qml" line="299"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageRouteBar.qml" line="300"/>
        <source>Yes, re-optimize</source>
        <translation>Sí, reoptimizar</translation>
    </message>
</context>
<context>
    <name>GamePageStatusLine</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageStatusLine.qml" line="26"/>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageStatusLine.qml" line="49"/>
        <source>Choose the continent or region closest to the game server for best performance.</source>
        <translation>Elige el continente o la región más cercanos al servidor del juego para obtener el mejor rendimiento.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageStatusLine.qml" line="78"/>
        <source>Overlay</source>
        <translation>Overlay</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageStatusLine.qml" line="101"/>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageStatusLine.qml" line="128"/>
        <source>Show connection and hardware performance data</source>
        <translation>Mostrar datos de conexión y rendimiento del hardware</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageStatusLine.qml" line="129"/>
        <source>Activate the Game overlay to display real-time ping and hardware performance stats directly on your screen while gaming. Keep track of your connection speed and system usage without leaving the game.</source>
        <translation>Activa el overlay del juego para ver en pantalla el ping y las estadísticas de rendimiento del hardware en tiempo real mientras juegas. Controla la velocidad de tu conexión y el uso del sistema sin salir del juego.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageStatusLine.qml" line="180"/>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageStatusLine.qml" line="237"/>
        <source>Disables the optimization setting. May cause disconnection.</source>
        <translation>Desactiva la optimización. Puede provocar una desconexión.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageStatusLine.qml" line="238"/>
        <source>Server unavailable</source>
        <translation>Servidor no disponible</translation>
    </message>
</context>
<context>
    <name>GameTile</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/GameTile.qml" line="216"/>
        <source>Disable %1</source>
        <translation>Desactivar %1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/GameTile.qml" line="244"/>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
</context>
<context>
    <name>GamesLibrary</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/GamesLibrary.qml" line="26"/>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/GamesLibrary.qml" line="58"/>
        <source>Request game</source>
        <translation>Solicitar juego</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/GamesLibrary.qml" line="138"/>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/GamesLibrary.qml" line="195"/>
        <source>No results</source>
        <translation>Sin resultados</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/GamesLibrary.qml" line="197"/>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>No hemos encontrado &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/GamesLibrary.qml" line="199"/>
        <source>Did not find what you wanted? &lt;a href=&quot;#&quot;&gt; Request Game &lt;/a&gt;</source>
        <translation>¿No encuentras lo que buscabas? &lt;a href=&quot;#&quot;&gt; Solicitar juego &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>GamesRepeaterComponent</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="97"/>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message numerus="yes">
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="109"/>
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n resultado</numerusform>
            <numerusform>%n resultados</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="151"/>
        <source>Search for a game</source>
        <translation>Buscar un juego</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="322"/>
        <source>No results</source>
        <translation>Sin resultados</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="323"/>
        <source>We could not find &quot;%1&quot;. The game may not be available for ping measurement right now.</source>
        <translation>No hemos encontrado &quot;%1&quot;. Puede que el juego no esté disponible para medir el ping en este momento.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="333"/>
        <source>Nothing in this category</source>
        <translation>Nada en esta categoría</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="334"/>
        <source>No program of the category &quot;%1&quot; can have its ping measured yet. Choose another category.</source>
        <translation>Ningún programa de la categoría «%1» permite medir su ping todavía. Elige otra categoría.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="345"/>
        <source>Ping measurement unavailable</source>
        <translation>Medición de ping no disponible</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="346"/>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>Puede deberse a un problema del servidor o a un error temporal. Inténtalo de nuevo más tarde.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="396"/>
        <source>All programs</source>
        <translation>Todos los programas</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="399"/>
        <source>Games</source>
        <translation>Juegos</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="402"/>
        <source>Browser</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="405"/>
        <source>Voice</source>
        <translation>Voz</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="408"/>
        <source>Launcher</source>
        <translation>Launcher</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="411"/>
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="414"/>
        <source>Emulator</source>
        <translation>Emulador</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="59"/>
        <source>Settings reset!</source>
        <translation>¡Ajustes restablecidos!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="59"/>
        <source>All settings have been reset to default.</source>
        <translation>Todos los ajustes se han restablecido a los valores predeterminados.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="71"/>
        <source>[Use dual routes] enabled!</source>
        <translation>¡[Usar rutas dobles] activado!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="71"/>
        <source>[Use dual routes] disabled!</source>
        <translation>¡[Usar rutas dobles] desactivado!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="72"/>
        <source>Configuration successfully enabled.</source>
        <translation>Configuración activada correctamente.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="73"/>
        <source>Configuration successfully disabled.</source>
        <translation>Configuración desactivada correctamente.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="82"/>
        <source>Language not available</source>
        <translation>Idioma no disponible</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="87"/>
        <source>Language changed</source>
        <translation>Idioma cambiado</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="112"/>
        <source>Restart required</source>
        <translation>Reinicio necesario</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="112"/>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="250"/>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="117"/>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="256"/>
        <source>Something went wrong!</source>
        <translation>¡Algo ha salido mal!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="152"/>
        <source>Reset in progress...</source>
        <translation>Restableciendo...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="181"/>
        <source>General Settings</source>
        <translation>Ajustes generales</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="237"/>
        <source>Installation successful!</source>
        <translation>¡Instalación completada!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="250"/>
        <source>Restart your PC to apply the changes</source>
        <translation>Reinicia el PC para aplicar los cambios</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="270"/>
        <source>Apply shortcut to restart all connections</source>
        <translation>Aplicar atajo para reiniciar todas las conexiones</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="271"/>
        <source>Are you sure you want to create a shortcut to quickly restart all Quorvel connections?</source>
        <translation>¿Seguro que quieres crear un atajo para reiniciar rápidamente todas las conexiones de Quorvel?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="272"/>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="309"/>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="333"/>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="407"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="273"/>
        <source>Yes, apply</source>
        <translation>Sí, aplicar</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="288"/>
        <source>Shortcut applied!</source>
        <translation>¡Atajo aplicado!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="289"/>
        <source>A shortcut has been created to restart all Quorvel connections.</source>
        <translation>Se ha creado un atajo para reiniciar todas las conexiones de Quorvel.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="113"/>
        <source>After restarting, the TUN pair will be used.</source>
        <translation>Después de reiniciar, se usará el par TUN.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="118"/>
        <source>Unable to set up the TUN pair. Check “tun-pair.conf” in Quorvel’s data folder or contact support.</source>
        <translation>No se pudo configurar el par TUN. Revisa “tun-pair.conf” en la carpeta de datos de Quorvel o contacta con soporte.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="153"/>
        <source>We&apos;ll notify you once your network settings have been reset.</source>
        <translation>Te avisaremos cuando se haya restablecido tu configuración de red.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="238"/>
        <source>You need to restart your PC to use the TUN pair.</source>
        <translation>Tienes que reiniciar el PC para usar el par TUN.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="251"/>
        <source>After restarting, the reset of your network settings will be fully applied.</source>
        <translation>Después de reiniciar, el restablecimiento de la configuración de red se aplicará por completo.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="257"/>
        <source>Unable to reset your network settings. Please try again or contact support.</source>
        <translation>No se pudo restablecer la configuración de red. Vuelve a intentarlo o contacta con soporte.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="306"/>
        <source>The TUN pair is not set up</source>
        <translation>El par TUN no está configurado</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="307"/>
        <source>The TUN pair needs two TUN devices named in “tun-pair.conf” in Quorvel’s data folder,
and it does not support Multi Internet.
We recommend Netfilter; use the TUN pair only if Netfilter does not work here.</source>
        <translation>El par TUN necesita dos dispositivos TUN indicados en “tun-pair.conf” en la carpeta de datos de Quorvel,
y no es compatible con Multi Internet.
Te recomendamos Netfilter; usa el par TUN solo si Netfilter no funciona aquí.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="308"/>
        <source>Do you want to set up the TUN pair now?</source>
        <translation>¿Quieres configurar el par TUN ahora?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="310"/>
        <source>Setting up the TUN pair</source>
        <translation>Configurando el par TUN</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="310"/>
        <source>Set up the TUN pair</source>
        <translation>Configurar el par TUN</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="331"/>
        <source>Your internet connection will be temporarily restarted to apply these changes. </source>
        <translation>Tu conexión a internet se reiniciará temporalmente para aplicar estos cambios. </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="332"/>
        <source>Do you want to continue?</source>
        <translation>¿Quieres continuar?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="334"/>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="408"/>
        <source>Yes, reset</source>
        <translation>Sí, restablecer</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="370"/>
        <source>Reset to default</source>
        <translation>Restablecer valores predeterminados</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="405"/>
        <source>Reset all settings to default</source>
        <translation>Restablecer todos los ajustes</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="406"/>
        <source>Are you sure you want to reset all settings to default?</source>
        <translation>¿Seguro que quieres restablecer todos los ajustes a los valores predeterminados?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="447"/>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="516"/>
        <source>Max. (1440 x 810)</source>
        <translation>Máx. (1440 x 810)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="520"/>
        <source>Min. (1080 x 607)</source>
        <translation>Mín. (1080 x 607)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="530"/>
        <source>Window Size changed</source>
        <translation>Tamaño de la ventana cambiado</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="554"/>
        <source>Application behavior</source>
        <translation>Comportamiento de la aplicación</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="560"/>
        <source>Launch on Windows startup</source>
        <translation>Iniciar con Windows</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="560"/>
        <source>Launch at login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="561"/>
        <source>Quorvel starts automatically when you boot up
your PC.</source>
        <translation>Quorvel se inicia automáticamente al encender
tu PC.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="569"/>
        <source>Minimize to tray on close</source>
        <translation>Minimizar a la bandeja al cerrar</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="572"/>
        <source>Closing the window keeps Quorvel running
in the background.</source>
        <translation>Al cerrar la ventana, Quorvel sigue funcionando
en segundo plano.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="573"/>
        <source>This desktop has no system tray:
closing the window quits Quorvel.</source>
        <translation>Este escritorio no tiene bandeja del sistema:
cerrar la ventana cierra Quorvel.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="584"/>
        <source>Optimization options</source>
        <translation>Opciones de optimización</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="588"/>
        <source>Real-time optimization</source>
        <translation>Optimización en tiempo real</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="589"/>
        <source>Monitors your network in real time and automatically
switches routes when a better path is detected.</source>
        <translation>Monitoriza tu red en tiempo real y cambia de ruta
automáticamente cuando detecta un camino mejor.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="598"/>
        <source>Smart optimization</source>
        <translation>Optimización inteligente</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="599"/>
        <source>Ignores routes with low performance potential, focusing
only on those that can truly improve your connection.
This makes optimization faster and more efficient.</source>
        <translation>Ignora las rutas con poco potencial de rendimiento y se centra
solo en las que de verdad pueden mejorar tu conexión.
Así la optimización es más rápida y eficiente.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="608"/>
        <source>Use dual routes</source>
        <translation>Usar rutas dobles</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="609"/>
        <source>Your connection gains an extra bridge along the way,
allowing you to reach your destination faster and reduce
ping, but this additional hop may increase the chance
of packet loss.</source>
        <translation>Tu conexión suma un puente extra por el camino,
lo que te permite llegar antes a tu destino y reducir
el ping, pero este salto adicional puede aumentar
la probabilidad de pérdida de paquetes.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="631"/>
        <source>Optimization accuracy level</source>
        <translation>Nivel de precisión de la optimización</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="645"/>
        <source>Higher precision optimization checks more paths
to lock in the best route but can take a bit longer.</source>
        <translation>Una optimización más precisa comprueba más caminos
para fijar la mejor ruta, pero puede tardar un poco más.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="660"/>
        <source>Low</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="663"/>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="666"/>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="669"/>
        <source>[Optimization accuracy level] set as [%1]</source>
        <translation>[Nivel de precisión de la optimización] establecido en [%1]</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="671"/>
        <source>Configuration successfully changed.</source>
        <translation>Configuración cambiada correctamente.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="689"/>
        <source>Route analysis protocol</source>
        <translation>Protocolo de análisis de rutas</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="708"/>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="769"/>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="1006"/>
        <source>Automatic</source>
        <translation>Automático</translation>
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
        <translation>Versión de IP para el análisis de rutas</translation>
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
        <translation>Notificaciones</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="796"/>
        <source>Receive an alert when a connection starts</source>
        <translation>Recibir un aviso al iniciarse una conexión</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="797"/>
        <source>Get notified when an Quorvel connection starts.</source>
        <translation>Recibe una notificación cuando se inicie una conexión de Quorvel.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="805"/>
        <source>Receive server unavailable alerts</source>
        <translation>Recibir avisos de servidor no disponible</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="806"/>
        <source>Get notified if your server goes down.</source>
        <translation>Recibe una notificación si tu servidor se cae.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="818"/>
        <source>Advanced options</source>
        <translation>Opciones avanzadas</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="855"/>
        <source>Hardware data monitoring</source>
        <translation>Monitorización de datos del hardware</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="869"/>
        <source>Show the PC performance on the home page
(CPU, GPU, RAM).</source>
        <translation>Muestra el rendimiento del PC en la página de inicio
(CPU, GPU, RAM).</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="908"/>
        <source>Shortcut to restart all connections</source>
        <translation>Atajo para reiniciar todas las conexiones</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="922"/>
        <source>When you press the shortcut, the connection
will quickly restart.</source>
        <translation>Al pulsar el atajo, la conexión
se reiniciará rápidamente.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="942"/>
        <source>Select a key</source>
        <translation>Selecciona una tecla</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="974"/>
        <source>Redirection method</source>
        <translation>Método de redirección</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="988"/>
        <source>Defines how Quorvel redirects and optimizes your
network data.

Automatic: Quorvel chooses the most suitable method.

Netfilter: the kernel&apos;s own filter, compatible with all features.

TUN pair: two TUN devices named in “tun-pair.conf”, for systems
without Netfilter&apos;s queues. It does not support Multi Internet.</source>
        <translation>Define cómo Quorvel redirige y optimiza tus
datos de red.

Automático: Quorvel elige el método más adecuado.

Netfilter: el filtro propio del kernel, compatible con todas las funciones.

Par TUN: dos dispositivos TUN indicados en “tun-pair.conf”, para sistemas
sin las colas de Netfilter. No es compatible con Multi Internet.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="1009"/>
        <source>TUN pair</source>
        <translation>par TUN</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="1013"/>
        <source>Netfilter</source>
        <translation>Netfilter</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="1064"/>
        <source>Network settings</source>
        <translation>Configuración de red</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="1078"/>
        <source>Resets your system&apos;s network settings
to default.</source>
        <translation>Restablece la configuración de red del sistema
a los valores predeterminados.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="330"/>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="1092"/>
        <source>Reset network settings</source>
        <translation>Restablecer configuración de red</translation>
    </message>
</context>
<context>
    <name>GlobalHotKey</name>
    <message>
        <location filename="../app/global_hot_key.cpp" line="56"/>
        <source>Failed to rebind to hot key {%1, %2}, GLE=%3</source>
        <translation>No se ha podido volver a asignar el atajo de teclado {%1, %2}, GLE=%3</translation>
    </message>
    <message>
        <location filename="../app/global_hot_key.cpp" line="62"/>
        <source>HotKey error</source>
        <translation>Error del atajo de teclado</translation>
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
        <translation>Uso</translation>
    </message>
</context>
<context>
    <name>HealthCard</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/HealthCard.qml" line="29"/>
        <source>Connection health</source>
        <translation>Estado de la conexión</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/HealthCard.qml" line="47"/>
        <source>Connection health status</source>
        <translation>Estado de salud de la conexión</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/HealthCard.qml" line="48"/>
        <source>1. Stable – Good connection with minor variations
2. Unstable – Noticeable fluctuations, may affect gameplay
</source>
        <translation>1. Estable: buena conexión con pequeñas variaciones
2. Inestable: fluctuaciones notables que pueden afectar a la partida
</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/HealthCard.qml" line="71"/>
        <source>Unstable</source>
        <translation>Inestable</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/HealthCard.qml" line="71"/>
        <source>Stable</source>
        <translation>Estable</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <location filename="../qml/quorvel/content/views/Help/Help.qml" line="54"/>
        <source>Help Center</source>
        <translation>Centro de ayuda</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Help/Help.qml" line="65"/>
        <source>Need help? Get support through the channels below.</source>
        <translation>¿Necesitas ayuda? Contacta con soporte a través de estos canales.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Help/Help.qml" line="86"/>
        <source>FAQ</source>
        <translation>Preguntas frecuentes</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Help/Help.qml" line="87"/>
        <source>Common questions</source>
        <translation>Dudas habituales</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Help/Help.qml" line="98"/>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Help/Help.qml" line="99"/>
        <source>Talk to support</source>
        <translation>Habla con soporte</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Help/Help.qml" line="110"/>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Help/Help.qml" line="111"/>
        <source>Join the community</source>
        <translation>Únete a la comunidad</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Help/Help.qml" line="131"/>
        <source>Disconnected?</source>
        <translation>¿Sin conexión?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Help/Help.qml" line="141"/>
        <source>Scan with another device to get help.</source>
        <translation>Escanea con otro dispositivo para obtener ayuda.</translation>
    </message>
</context>
<context>
    <name>HelpCenter</name>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/HelpCenter.qml" line="21"/>
        <source>Tutorials</source>
        <translation>Tutoriales</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/HelpCenter.qml" line="22"/>
        <source>Discover tutorials to enhance your gaming experience.</source>
        <translation>Descubre tutoriales para mejorar tu experiencia de juego.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/HelpCenter.qml" line="26"/>
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/HelpCenter.qml" line="27"/>
        <source>Get the assistance you need from our dedicated support team.</source>
        <translation>Obtén la ayuda que necesitas de nuestro equipo de soporte.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/HelpCenter.qml" line="32"/>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/HelpCenter.qml" line="33"/>
        <source>Join our Discord server for real-time support and assistance from our gaming community.</source>
        <translation>Únete a nuestro servidor de Discord para recibir ayuda en tiempo real de nuestra comunidad gamer.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/HelpCenter.qml" line="58"/>
        <source>Help Center</source>
        <translation>Centro de ayuda</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/HelpCenter.qml" line="154"/>
        <source>Go to</source>
        <translation>Ir</translation>
    </message>
</context>
<context>
    <name>HistoryPopup</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/HistoryPopup.qml" line="59"/>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/HistoryPopup.qml" line="67"/>
        <source>Past ping results</source>
        <translation>Resultados de ping anteriores</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/HistoryPopup.qml" line="158"/>
        <source>Last result </source>
        <translation>Último resultado </translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/HomePage.qml" line="110"/>
        <source>Hardware Information</source>
        <translation>Información del hardware</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/HomePage.qml" line="118"/>
        <source>Go to General Settings</source>
        <translation>Ir a Ajustes generales</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/HomePage.qml" line="234"/>
        <source>Latest added apps</source>
        <translation>Últimas apps añadidas</translation>
    </message>
</context>
<context>
    <name>Hotkeys</name>
    <message>
        <location filename="../qml/quorvel/content/Hotkeys.js" line="15"/>
        <source>SHIFT</source>
        <translation>MAYÚS</translation>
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
        <translation>Multi Internet no es compatible con el par TUN</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InitialStatePanel.qml" line="117"/>
        <source>Identifying connections</source>
        <translation>Identificando conexiones</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InitialStatePanel.qml" line="117"/>
        <source>Click to turn on Multi Internet</source>
        <translation>Haz clic para activar Multi Internet</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InitialStatePanel.qml" line="130"/>
        <source>This will only take a few seconds... </source>
        <translation>Solo tardará unos segundos... </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InitialStatePanel.qml" line="131"/>
        <source>Use simultaneous connections. Ideal for users with more than one provider.</source>
        <translation>Usa varias conexiones a la vez. Ideal si tienes más de un proveedor.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InitialStatePanel.qml" line="146"/>
        <source>Switch to Netfilter in &lt;a href=&quot;settings&quot;&gt;Redirection method&lt;/a&gt; in General Settings to use Multi Internet.</source>
        <translation>Cambia a Netfilter en &lt;a href=&quot;settings&quot;&gt;Método de redirección&lt;/a&gt; en Ajustes generales para usar Multi Internet.</translation>
    </message>
</context>
<context>
    <name>InterfaceDetailRows</name>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfaceDetailRows.qml" line="27"/>
        <source>Provider:</source>
        <translation>Proveedor:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfaceDetailRows.qml" line="41"/>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfaceDetailRows.qml" line="55"/>
        <source>Supports only IPv6</source>
        <translation>Solo admite IPv6</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfaceDetailRows.qml" line="50"/>
        <source>Interface IPv4:</source>
        <translation>IPv4 de la interfaz:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfaceDetailRows.qml" line="60"/>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfaceDetailRows.qml" line="76"/>
        <source>Public IPv4:</source>
        <translation>IPv4 pública:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfaceDetailRows.qml" line="84"/>
        <source>Public IPv6:</source>
        <translation>IPv6 pública:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfaceDetailRows.qml" line="89"/>
        <source>Supports only IPv4</source>
        <translation>Solo admite IPv4</translation>
    </message>
</context>
<context>
    <name>InterfacePriorityRow</name>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfacePriorityRow.qml" line="77"/>
        <source>Select</source>
        <translation>Elegir</translation>
    </message>
</context>
<context>
    <name>InterfacesPopup</name>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfacesPopup.qml" line="66"/>
        <source>Network priority set!</source>
        <translation>¡Prioridad de red establecida!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfacesPopup.qml" line="67"/>
        <source>Your connections have been prioritized as selected. Multi Internet is active.</source>
        <translation>Tus conexiones se han priorizado según lo seleccionado. Multi Internet está activo.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfacesPopup.qml" line="73"/>
        <source>Failed to set network priority!</source>
        <translation>¡No se ha podido establecer la prioridad de red!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfacesPopup.qml" line="74"/>
        <source>Please check your configuration and try again.</source>
        <translation>Revisa tu configuración e inténtalo de nuevo.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfacesPopup.qml" line="144"/>
        <source>Set network priority order</source>
        <translation>Establecer el orden de prioridad de las redes</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfacesPopup.qml" line="227"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfacesPopup.qml" line="265"/>
        <source>Save changes</source>
        <translation>Guardar cambios</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfacesPopup.qml" line="285"/>
        <source>Select a priority for each network.</source>
        <translation>Selecciona una prioridad para cada red.</translation>
    </message>
</context>
<context>
    <name>LastSessionData</name>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/LastSessionData.qml" line="29"/>
        <source>Last session data</source>
        <translation>Datos de la última sesión</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/LastSessionData.qml" line="124"/>
        <source>Rate connection</source>
        <translation>Valorar conexión</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/LastSessionData.qml" line="180"/>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/LastSessionData.qml" line="236"/>
        <source>Lower ping</source>
        <translation>Ping más bajo</translation>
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
        <translation>Ping medio</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/LastSessionData.qml" line="251"/>
        <source>Average Jitter</source>
        <translation>Jitter medio</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/LastSessionData.qml" line="258"/>
        <source>Packet loss</source>
        <translation>Pérdida de paquetes</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/LastSessionData.qml" line="284"/>
        <source>No connections yet</source>
        <translation>Aún no hay conexiones</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/LastSessionData.qml" line="285"/>
        <source>View data from your last session here and rate its quality.</source>
        <translation>Consulta aquí los datos de tu última sesión y valora su calidad.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/LastSessionData.qml" line="286"/>
        <source>Ready to optimize? &lt;a href=&quot;#&quot;&gt; Add connection &lt;/a&gt;</source>
        <translation>¿Listo para optimizar? &lt;a href=&quot;#&quot;&gt; Añadir conexión &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>LimitSlider</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/LimitSlider.qml" line="31"/>
        <source>Limited to %1 Mbps</source>
        <translation>Limitado a %1 Mbps</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/LimitSlider.qml" line="32"/>
        <source>Set your bandwidth first</source>
        <translation>Primero establece tu ancho de banda</translation>
    </message>
</context>
<context>
    <name>LoadingSSOModal</name>
    <message>
        <location filename="../qml/quorvel/content/components/LoadingSSOModal/LoadingSSOModal.qml" line="78"/>
        <source>Connecting your %1 account...</source>
        <translation>Conectando tu cuenta de %1...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/LoadingSSOModal/LoadingSSOModal.qml" line="90"/>
        <source>Please continue on your browser to login.</source>
        <translation>Continúa en tu navegador para iniciar sesión.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/LoadingSSOModal/LoadingSSOModal.qml" line="105"/>
        <source>Didn’t open?</source>
        <translation>¿No se ha abierto?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/LoadingSSOModal/LoadingSSOModal.qml" line="113"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>LoadingScreen</name>
    <message>
        <location filename="../qml/quorvel/content/views/LoadingScreen/LoadingScreen.qml" line="16"/>
        <source>North America</source>
        <translation>Norteamérica</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/LoadingScreen/LoadingScreen.qml" line="20"/>
        <source>South America</source>
        <translation>Sudamérica</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/LoadingScreen/LoadingScreen.qml" line="24"/>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/LoadingScreen/LoadingScreen.qml" line="28"/>
        <source>Asia</source>
        <translation>Asia</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/LoadingScreen/LoadingScreen.qml" line="32"/>
        <source>Africa</source>
        <translation>África</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/LoadingScreen/LoadingScreen.qml" line="36"/>
        <source>Oceania</source>
        <translation>Oceanía</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/LoadingScreen/LoadingScreen.qml" line="119"/>
        <source>Analyzing routes</source>
        <translation>Analizando rutas</translation>
    </message>
</context>
<context>
    <name>LocationHelper</name>
    <message>
        <location filename="../qml/quorvel/content/LocationHelper.js" line="22"/>
        <source>All Regions</source>
        <translation>Todas las regiones</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/LocationHelper.js" line="23"/>
        <source>North America</source>
        <translation>Norteamérica</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/LocationHelper.js" line="24"/>
        <source>South America</source>
        <translation>Sudamérica</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/LocationHelper.js" line="25"/>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/LocationHelper.js" line="26"/>
        <source>Asia</source>
        <translation>Asia</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/LocationHelper.js" line="27"/>
        <source>Africa</source>
        <translation>África</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/LocationHelper.js" line="28"/>
        <source>Oceania</source>
        <translation>Oceanía</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/LocationHelper.js" line="29"/>
        <source>Antarctica</source>
        <translation>Antártida</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/LocationHelper.js" line="54"/>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <location filename="../qml/quorvel/content/views/Login/Login.qml" line="113"/>
        <source>Language changed</source>
        <translation>Idioma cambiado</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/Login.qml" line="159"/>
        <source>A FASTER ROUTE</source>
        <translation>UNA RUTA MÁS RÁPIDA</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/Login.qml" line="171"/>
        <source>FOR EVERY</source>
        <translation>PARA CADA</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/Login.qml" line="181"/>
        <source>MATCH</source>
        <translation>PARTIDA</translation>
    </message>
</context>
<context>
    <name>LoginFormRect</name>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="91"/>
        <source>&lt;font color=&apos;#4083FF&apos;&gt;&lt;style&gt;&lt;b&gt;Your %1 login requires confirmation!&lt;/b&gt;</source>
        <translation>&lt;font color=&apos;#4083FF&apos;&gt;&lt;style&gt;&lt;b&gt;¡Tu inicio de sesión con %1 necesita confirmación!&lt;/b&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="92"/>
        <source>Go to Quorvel portal</source>
        <translation>Ir al portal de Quorvel</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="130"/>
        <source>Login failed.</source>
        <translation>Error al iniciar sesión.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="130"/>
        <source>Email or password does not match.</source>
        <translation>El correo o la contraseña no coinciden.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="132"/>
        <source>Email not approved.</source>
        <translation>Correo no verificado.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="132"/>
        <source>Please login at %1 to activate your account.</source>
        <translation>Inicia sesión en %1 para activar tu cuenta.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="139"/>
        <source>This email is already linked with Discord.</source>
        <translation>Este correo ya está vinculado a Discord.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="140"/>
        <source>Please sign in with your Discord account to continue.</source>
        <translation>Inicia sesión con tu cuenta de Discord para continuar.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="142"/>
        <source>This email is already linked with Google.</source>
        <translation>Este correo ya está vinculado a Google.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="143"/>
        <source>Please sign in with your Google account to continue.</source>
        <translation>Inicia sesión con tu cuenta de Google para continuar.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="145"/>
        <source>This email is already linked with Apple.</source>
        <translation>Este correo ya está vinculado a Apple.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="146"/>
        <source>Please sign in with your e-mail and password to continue.</source>
        <translation>Inicia sesión con tu correo y contraseña para continuar.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="148"/>
        <source>There was a problem with this login method.</source>
        <translation>Ha habido un problema con este método de inicio de sesión.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="149"/>
        <source>Please try again using your e-mail and password.</source>
        <translation>Inténtalo de nuevo con tu correo y contraseña.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="152"/>
        <source>Access Not Allowed.</source>
        <translation>Acceso no permitido.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="152"/>
        <source>You cannot participate in this closed beta test.</source>
        <translation>No puedes participar en esta beta cerrada.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="154"/>
        <source>Authentication server changed.</source>
        <translation>El servidor de autenticación ha cambiado.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="154"/>
        <source>Please re-enter email and password.</source>
        <translation>Vuelve a introducir tu correo y contraseña.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="156"/>
        <source>Your password has expired.</source>
        <translation>Tu contraseña ha caducado.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="157"/>
        <source>For better account protection, we ask that you </source>
        <translation>Para proteger mejor tu cuenta, te pedimos que </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="159"/>
        <source>reset it now</source>
        <translation>la restablezcas ahora</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="163"/>
        <source>Warning.</source>
        <translation>Aviso.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="164"/>
        <source>An unexpected error occurred.</source>
        <translation>Se ha producido un error inesperado.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="167"/>
        <source>Something went wrong!</source>
        <translation>¡Algo ha salido mal!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="168"/>
        <source>Please try again later. If the issue persists, contact our Support Center </source>
        <translation>Inténtalo de nuevo más tarde. Si el problema continúa, contacta con nuestro Centro de soporte </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="169"/>
        <source>here</source>
        <translation>aquí</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="374"/>
        <source>Email cannot be empty</source>
        <translation>El correo no puede estar vacío</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="379"/>
        <source>Please enter a valid Email</source>
        <translation>Introduce un correo válido</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="390"/>
        <source>Enter email</source>
        <translation>Introduce tu correo</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="442"/>
        <source>Password cannot be empty</source>
        <translation>La contraseña no puede estar vacía</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="454"/>
        <source>Enter password</source>
        <translation>Introduce tu contraseña</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="554"/>
        <source>Keep me logged in</source>
        <translation>Mantener la sesión iniciada</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="569"/>
        <source>Forgot password?</source>
        <translation>¿Has olvidado tu contraseña?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="606"/>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="646"/>
        <source>Or continue with</source>
        <translation>O continúa con</translation>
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
        <translation>¿No tienes cuenta?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="719"/>
        <source>Register</source>
        <translation>Registrarse</translation>
    </message>
</context>
<context>
    <name>LoginProgressDisplay</name>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginProgressDisplay.qml" line="53"/>
        <source>Looking for updates... </source>
        <translation>Buscando actualizaciones... </translation>
    </message>
</context>
<context>
    <name>LogsPopup</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/LogsPopup.qml" line="39"/>
        <source>Registered Logs</source>
        <translation>Registros guardados</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/LogsPopup.qml" line="47"/>
        <source>Timestamp | Events</source>
        <translation>Fecha y hora | Eventos</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/LogsPopup.qml" line="176"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/LogsPopup.qml" line="218"/>
        <source>Server removed</source>
        <translation>Servidor eliminado</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <location filename="../qml/quorvel/content/Main.qml" line="401"/>
        <source>Restore Window</source>
        <translation>Restaurar ventana</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/Main.qml" line="406"/>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/Main.qml" line="685"/>
        <source>Language changed to </source>
        <translation>Idioma cambiado a </translation>
    </message>
</context>
<context>
    <name>ManualBandwidthBox</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ManualBandwidthBox.qml" line="68"/>
        <source>Do you want to set it manually?</source>
        <translation>¿Quieres configurarlo manualmente?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ManualBandwidthBox.qml" line="68"/>
        <source>Inaccurate data?</source>
        <translation>¿Datos incorrectos?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ManualBandwidthBox.qml" line="98"/>
        <source>The test failed. You can manually set your download and upload to continue.</source>
        <translation>El test ha fallado. Puedes configurar manualmente la descarga y la subida para continuar.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ManualBandwidthBox.qml" line="99"/>
        <source>You can manually set the download and upload bandwidth for your connection.</source>
        <translation>Puedes configurar manualmente el ancho de banda de descarga y subida de tu conexión.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ManualBandwidthBox.qml" line="117"/>
        <source>Download (Mbps)</source>
        <translation>Descarga (Mbps)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ManualBandwidthBox.qml" line="123"/>
        <source>Upload (Mbps)</source>
        <translation>Subida (Mbps)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ManualBandwidthBox.qml" line="153"/>
        <source>Do not enter values higher than your real bandwidth. This may negatively affect prioritization.</source>
        <translation>No introduzcas valores superiores a tu ancho de banda real. Podría afectar negativamente a la priorización.</translation>
    </message>
</context>
<context>
    <name>ModalComponentSetRoutesConfirmation</name>
    <message>
        <location filename="../qml/quorvel/content/components/ModalComponentSetRoutesConfirmation/ModalComponentSetRoutesConfirmation.qml" line="12"/>
        <source>Unsaved Changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalComponentSetRoutesConfirmation/ModalComponentSetRoutesConfirmation.qml" line="13"/>
        <source>Settings were not saved. Do you really want to leave?</source>
        <translation>Los ajustes no se han guardado. ¿Seguro que quieres salir?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalComponentSetRoutesConfirmation/ModalComponentSetRoutesConfirmation.qml" line="14"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalComponentSetRoutesConfirmation/ModalComponentSetRoutesConfirmation.qml" line="15"/>
        <source>Yes, I want to leave</source>
        <translation>Sí, quiero salir</translation>
    </message>
</context>
<context>
    <name>ModalGeneralOnboarding</name>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="153"/>
        <source>Language changed</source>
        <translation>Idioma cambiado</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="167"/>
        <source>YOUR </source>
        <translation>TU </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="172"/>
        <source>GAMEPLAY</source>
        <translation>EXPERIENCIA</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="178"/>
        <source> EXPERIENCE</source>
        <translation> DE JUEGO</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="184"/>
        <source>OPTIMIZED</source>
        <translation>OPTIMIZADA</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="196"/>
        <source>Our &lt;b&gt;latency-based routing&lt;/b&gt; keeps your connection stable.</source>
        <translation>Nuestro &lt;b&gt;enrutamiento basado en la latencia&lt;/b&gt; mantiene estable tu conexión.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="226"/>
        <source>IT&apos;S TIME TO TAKE YOUR
CONNECTION TO THE</source>
        <translation>ES HORA DE LLEVAR TU
CONEXIÓN AL</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="233"/>
        <source>NEXT LEVEL!</source>
        <translation>¡SIGUIENTE NIVEL!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="241"/>
        <source>Pick &lt;b&gt;your games&lt;/b&gt; and play them online&lt;br&gt;with &lt;b&gt;steady&lt;/b&gt; and&lt;br&gt;&lt;b&gt;fast&lt;/b&gt; connections.</source>
        <translation>Elige &lt;b&gt;tus juegos&lt;/b&gt; y juega online&lt;br&gt;con conexiones &lt;b&gt;estables&lt;/b&gt;&lt;br&gt;y &lt;b&gt;rápidas&lt;/b&gt;.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="259"/>
        <source>WHY DID YOU PICK US TO LEVEL UP&lt;br&gt; YOUR GAMING &lt;b&gt;EXPERIENCE?&lt;/b&gt;</source>
        <translation>¿POR QUÉ NOS HAS ELEGIDO PARA MEJORAR&lt;br&gt; TU &lt;b&gt;EXPERIENCIA&lt;/b&gt; DE JUEGO?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="278"/>
        <source>Low FPS, laggy gameplay</source>
        <translation>FPS bajos, partidas con lag</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="285"/>
        <source>Can&apos;t optimize server routes</source>
        <translation>No puedo optimizar las rutas a los servidores</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="292"/>
        <source>System slowing down performance</source>
        <translation>El sistema reduce el rendimiento</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="299"/>
        <source>High ping, slow response</source>
        <translation>Ping alto, respuesta lenta</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="306"/>
        <source>Hard to pick lowest latency server</source>
        <translation>Cuesta elegir el servidor con menor latencia</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="313"/>
        <source>Unstable connection or fluctuations</source>
        <translation>Conexión inestable o con fluctuaciones</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="403"/>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="403"/>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="437"/>
        <source>Create account</source>
        <translation>Crear cuenta</translation>
    </message>
</context>
<context>
    <name>ModalOnboarding</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/ModalOnboarding.qml" line="119"/>
        <source>I&apos;ll view it later</source>
        <translation>Lo veré más tarde</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/ModalOnboarding.qml" line="154"/>
        <source>Got it!</source>
        <translation>¡Entendido!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/ModalOnboarding.qml" line="154"/>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>ModalProxyDisabled</name>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/ModalProxyDisabled.qml" line="65"/>
        <source>Apply Routes</source>
        <translation>Aplicar rutas</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/ModalProxyDisabled.qml" line="102"/>
        <source>The Quorvel proxy is currently disabled</source>
        <translation>El proxy de Quorvel está desactivado</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/ModalProxyDisabled.qml" line="117"/>
        <source>To optimize this connection, the Quorvel proxy must be enabled.</source>
        <translation>Para optimizar esta conexión, el proxy de Quorvel debe estar activado.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/ModalProxyDisabled.qml" line="174"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/ModalProxyDisabled.qml" line="215"/>
        <source>Enable and Apply Routes</source>
        <translation>Activar y aplicar rutas</translation>
    </message>
</context>
<context>
    <name>ModalQueue</name>
    <message>
        <location filename="../qml/quorvel/content/ModalQueue.qml" line="82"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/ModalQueue.qml" line="144"/>
        <source>Traffic Shaper disabled</source>
        <translation>Gestor de tráfico desactivado</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/ModalQueue.qml" line="145"/>
        <source>We detected that the “Dr.Web” software is installed on your system.</source>
        <translation>Hemos detectado que el software “Dr.Web” está instalado en tu sistema.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/ModalQueue.qml" line="146"/>
        <source>It causes conflicts with Traffic Shaper, so this feature has been automatically disabled to avoid connection issues. Please uninstall “Dr.Web” to continue using Traffic Shaper.</source>
        <translation>Provoca conflictos con el Gestor de tráfico, así que esta función se ha desactivado automáticamente para evitar problemas de conexión. Desinstala “Dr.Web” para seguir usando el Gestor de tráfico.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/ModalQueue.qml" line="147"/>
        <source>Got it</source>
        <translation>Entendido</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/ModalQueue.qml" line="154"/>
        <source>Conflict with WinDivert detected!</source>
        <translation>¡Conflicto con WinDivert detectado!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/ModalQueue.qml" line="155"/>
        <source>You are currently using a software that uses &quot;WinDivert&quot; driver. This can potentially disrupt all your connections.</source>
        <translation>Estás usando un software que utiliza el controlador &quot;WinDivert&quot;. Esto puede afectar a todas tus conexiones.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/ModalQueue.qml" line="156"/>
        <source>Please disable other softwares like &quot;GoodbyeDPI&quot; to continue using Quorvel in WFP mode. You can also switch to the Legacy NDIS mode, but some Quorvel features will not be available.</source>
        <translation>Desactiva otros programas como &quot;GoodbyeDPI&quot; para seguir usando Quorvel en modo WFP. También puedes cambiar al modo NDIS antiguo, pero algunas funciones de Quorvel no estarán disponibles.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/ModalQueue.qml" line="157"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/ModalQueue.qml" line="158"/>
        <source>Switch to NDIS</source>
        <translation>Cambiar a NDIS</translation>
    </message>
</context>
<context>
    <name>ModalRegionRemovedComponent</name>
    <message>
        <location filename="../qml/quorvel/content/dialogs/ModalRegionRemovedComponent.qml" line="50"/>
        <source>Server unavailable at the moment</source>
        <translation>Servidor no disponible en este momento</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/ModalRegionRemovedComponent.qml" line="73"/>
        <source>Select a different one to keep your connection running.</source>
        <translation>Selecciona otro para que tu conexión siga funcionando.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/ModalRegionRemovedComponent.qml" line="175"/>
        <source>Do it later</source>
        <translation>Hacerlo más tarde</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/ModalRegionRemovedComponent.qml" line="185"/>
        <source>Change server</source>
        <translation>Cambiar servidor</translation>
    </message>
</context>
<context>
    <name>ModalSupportCenter</name>
    <message>
        <location filename="../qml/quorvel/content/components/ModalSupportCenter/ModalSupportCenter.qml" line="48"/>
        <source>You can copy error message below and contact our support team</source>
        <translation>Puedes copiar el mensaje de error de abajo y contactar con nuestro equipo de soporte</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalSupportCenter/ModalSupportCenter.qml" line="88"/>
        <source>Error message:</source>
        <translation>Mensaje de error:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalSupportCenter/ModalSupportCenter.qml" line="164"/>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalSupportCenter/ModalSupportCenter.qml" line="196"/>
        <source>Our support channels</source>
        <translation>Nuestros canales de soporte</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalSupportCenter/ModalSupportCenter.qml" line="209"/>
        <source>Discord : </source>
        <translation>Discord : </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalSupportCenter/ModalSupportCenter.qml" line="227"/>
        <source>Site : </source>
        <translation>Web : </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalSupportCenter/ModalSupportCenter.qml" line="243"/>
        <source>Email : </source>
        <translation>Correo : </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalSupportCenter/ModalSupportCenter.qml" line="286"/>
        <source>Ok, close</source>
        <translation>Vale, cerrar</translation>
    </message>
</context>
<context>
    <name>ModalWhatsTheDifference</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection/ModalWhatsTheDifference.qml" line="46"/>
        <source>What&apos;s the difference?</source>
        <translation>¿Cuál es la diferencia?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection/ModalWhatsTheDifference.qml" line="102"/>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection/ModalWhatsTheDifference.qml" line="111"/>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection/ModalWhatsTheDifference.qml" line="120"/>
        <source>Community</source>
        <translation>Comunidad</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection/ModalWhatsTheDifference.qml" line="214"/>
        <source>Find out more </source>
        <translation>Más información </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection/ModalWhatsTheDifference.qml" line="215"/>
        <source>FAQ</source>
        <translation>Preguntas frecuentes</translation>
    </message>
</context>
<context>
    <name>Mtr</name>
    <message>
        <location filename="../diagnostics/mtr.cpp" line="261"/>
        <source>No route to the test server</source>
        <translation>No hay ruta al servidor de prueba</translation>
    </message>
</context>
<context>
    <name>MultiInternet</name>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="36"/>
        <source>Network priority set!</source>
        <translation>¡Prioridad de red establecida!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="37"/>
        <source>Your connections have been prioritized as selected. Multi Internet is active.</source>
        <translation>Tus conexiones se han priorizado según lo seleccionado. Multi Internet está activo.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="64"/>
        <location filename="../multiinternet/multi_internet_controller.cpp" line="87"/>
        <source>Multi Internet</source>
        <translation>Multi Internet</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="93"/>
        <source>Networks refreshed</source>
        <translation>Redes actualizadas</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="94"/>
        <source>All available networks for Multi Internet have been listed.</source>
        <translation>Se han listado todas las redes disponibles para Multi Internet.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="126"/>
        <source>Use more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Usa más de una conexión a la vez para optimizar tus aplicaciones y evitar interrupciones en tus sesiones.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="162"/>
        <source>Turn off</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="229"/>
        <source>Refresh networks</source>
        <translation>Actualizar redes</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="250"/>
        <source>See if any new networks are available.</source>
        <translation>Comprueba si hay redes nuevas disponibles.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="301"/>
        <source>Advanced settings</source>
        <translation>Ajustes avanzados</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="375"/>
        <source>This feature is blocked on your system</source>
        <translation>Esta función está bloqueada en tu sistema</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="376"/>
        <source>Quorvel couldn&apos;t access the system resources needed to run it.</source>
        <translation>Quorvel no ha podido acceder a los recursos del sistema que necesita para ejecutarla.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="377"/>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>¿Quieres saber qué puede estar causándolo? &lt;a href=&apos;#&apos;&gt;Ver posibles soluciones&lt;/a&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="396"/>
        <source>Network priorities changed</source>
        <translation>Prioridades de red cambiadas</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="397"/>
        <source>Your internet will briefly disconnect for the changes to take effect.</source>
        <translation>Tu conexión a internet se cortará brevemente para que se apliquen los cambios.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="398"/>
        <source>If you choose not to apply now, the settings will take effect the next time you restart your PC.</source>
        <translation>Si decides no aplicarlos ahora, los ajustes se aplicarán la próxima vez que reinicies el PC.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="399"/>
        <source>Do you want to continue?</source>
        <translation>¿Quieres continuar?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="400"/>
        <source>I’ll do it later</source>
        <translation>Lo haré más tarde</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="401"/>
        <source>Yes, restart connections</source>
        <translation>Sí, reiniciar conexiones</translation>
    </message>
</context>
<context>
    <name>MultiInternetErrorModal</name>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="56"/>
        <source>Why is this feature unavailable?</source>
        <translation>¿Por qué no está disponible esta función?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="103"/>
        <source>Something on your system is preventing Quorvel from running it.</source>
        <translation>Algo en tu sistema impide que Quorvel la ejecute.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="111"/>
        <source>Possible causes:</source>
        <translation>Posibles causas:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="135"/>
        <source>What you can try:</source>
        <translation>Qué puedes probar:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="118"/>
        <source>Quorvel lacks the network rights to change the routes</source>
        <translation>Quorvel no tiene los permisos de red para cambiar las rutas</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="119"/>
        <source>A connection went away or changed while it was being set up</source>
        <translation>Una conexión desapareció o cambió mientras se configuraba</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="120"/>
        <source>Another program, such as NetworkManager, changed the routes back</source>
        <translation>Otro programa, como NetworkManager, deshizo las rutas</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="142"/>
        <source>Check that your user is in the group “quorvel”, log in again and try again</source>
        <translation>Comprueba que tu usuario está en el grupo “quorvel”, vuelve a iniciar sesión y prueba de nuevo</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="143"/>
        <source>Restart your PC and try again</source>
        <translation>Reinicia el PC y vuelve a intentarlo</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="144"/>
        <source>Uninstall and do a clean Quorvel installation</source>
        <translation>Desinstala Quorvel y haz una instalación limpia</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="156"/>
        <source>If the error persists, please</source>
        <translation>Si el error continúa,</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="164"/>
        <source>contact our support</source>
        <translation>contacta con nuestro soporte</translation>
    </message>
</context>
<context>
    <name>Navbar</name>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Navbar.qml" line="111"/>
        <source>Quorvel ON</source>
        <translation>Quorvel ACTIVADO</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Navbar.qml" line="111"/>
        <source>Quorvel OFF</source>
        <translation>Quorvel DESACTIVADO</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Navbar.qml" line="150"/>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Navbar.qml" line="315"/>
        <source>No results</source>
        <translation>Sin resultados</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Navbar.qml" line="329"/>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>No hemos encontrado &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Navbar.qml" line="344"/>
        <source>Didn&apos;t find what you were looking for?</source>
        <translation>¿No has encontrado lo que buscabas?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Navbar.qml" line="369"/>
        <source>Request application</source>
        <translation>Solicitar aplicación</translation>
    </message>
</context>
<context>
    <name>NetworkInterfaceRow</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/NetworkInterfaceRow.qml" line="41"/>
        <source>Multi internet inactive</source>
        <translation>Multi Internet inactivo</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/NetworkInterfaceRow.qml" line="42"/>
        <source>Multi internet enabled</source>
        <translation>Multi Internet activado</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/NetworkInterfaceRow.qml" line="44"/>
        <source>Needs attention. Only one interface with active service; Multi Internet is currently inactive. You need 2+ interfaces.</source>
        <translation>Requiere atención. Solo hay una interfaz con servicio activo; Multi Internet está inactivo. Necesitas 2 o más interfaces.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/NetworkInterfaceRow.qml" line="45"/>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Estamos usando más de una conexión a la vez para optimizar tus aplicaciones y evitar interrupciones en tus sesiones.</translation>
    </message>
</context>
<context>
    <name>News</name>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/News.qml" line="99"/>
        <source>Stay in</source>
        <translation>Novedades</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/News.qml" line="122"/>
        <source>View all posts</source>
        <translation>Ver todas las publicaciones</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/News.qml" line="298"/>
        <source>Check it out!</source>
        <translation>¡Échale un vistazo!</translation>
    </message>
</context>
<context>
    <name>NotificationsComponent</name>
    <message>
        <location filename="../qml/quorvel/content/components/NotificationsComponent/NotificationsComponent.qml" line="155"/>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/NotificationsComponent/NotificationsComponent.qml" line="235"/>
        <source>There is a new message for you</source>
        <translation>Tienes un mensaje nuevo</translation>
    </message>
    <message numerus="yes">
        <location filename="../qml/quorvel/content/components/NotificationsComponent/NotificationsComponent.qml" line="236"/>
        <source>%n new message(s)</source>
        <translation>
            <numerusform>%n mensaje nuevo</numerusform>
            <numerusform>%n mensajes nuevos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OneConnectionWarning</name>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/OneConnectionWarning.qml" line="38"/>
        <source>Warning:</source>
        <translation>Aviso:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/OneConnectionWarning.qml" line="47"/>
        <source>Multi Internet is currently inactive, </source>
        <translation>Multi Internet está inactivo: </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/OneConnectionWarning.qml" line="48"/>
        <source>you need to have at least two network interfaces selected and with an active service.</source>
        <translation>necesitas tener al menos dos interfaces de red seleccionadas y con servicio activo.</translation>
    </message>
</context>
<context>
    <name>OptimizeButtonComponent</name>
    <message>
        <location filename="../qml/quorvel/content/components/OptimizeButtonComponent/OptimizeButtonComponent.qml" line="130"/>
        <source>Ready to optimize?</source>
        <translation>¿Listo para optimizar?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/OptimizeButtonComponent/OptimizeButtonComponent.qml" line="138"/>
        <source>Add a game or app and ensure the best connection route.</source>
        <translation>Añade un juego o una app y asegúrate la mejor ruta de conexión.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/OptimizeButtonComponent/OptimizeButtonComponent.qml" line="174"/>
        <source>Add</source>
        <translation>Añadir</translation>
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
        <translation>Anterior</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/PaginationComponent/PaginationComponent.qml" line="194"/>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>PasswordExpiredLoader</name>
    <message>
        <location filename="../qml/quorvel/content/dialogs/PasswordExpiredLoader.qml" line="32"/>
        <source>Your password has expired</source>
        <translation>Tu contraseña ha caducado</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/PasswordExpiredLoader.qml" line="33"/>
        <source>For security reasons we need you to reset your password.</source>
        <translation>Por motivos de seguridad, necesitamos que restablezcas tu contraseña.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/PasswordExpiredLoader.qml" line="35"/>
        <source>You will now be disconnected, your connections will be interrupted.
Login again with your new password to continue using.</source>
        <translation>Ahora se cerrará tu sesión y se interrumpirán tus conexiones.
Vuelve a iniciar sesión con tu nueva contraseña para seguir usando Quorvel.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/PasswordExpiredLoader.qml" line="36"/>
        <source>Reset password</source>
        <translation>Restablecer contraseña</translation>
    </message>
</context>
<context>
    <name>PerformanceBoost</name>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/PerformanceBoost.qml" line="16"/>
        <source>PC boost</source>
        <translation>Boost de PC</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/PerformanceBoost.qml" line="46"/>
        <source>System tweaks</source>
        <translation>Ajustes del sistema</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/PerformanceBoost.qml" line="46"/>
        <source>RAM cleaner</source>
        <translation>Limpiador de RAM</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/PerformanceBoost.qml" line="46"/>
        <source>DNS optimizer</source>
        <translation>Optimizador de DNS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/PerformanceBoost.qml" line="99"/>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
</context>
<context>
    <name>PerformanceBoostButtonsRow</name>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/PerformanceBoostButtonsRow.qml" line="19"/>
        <source>System performance enhancements</source>
        <translation>Mejoras de rendimiento del sistema</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/PerformanceBoostButtonsRow.qml" line="55"/>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/PerformanceBoostButtonsRow.qml" line="63"/>
        <source>High performance</source>
        <translation>Alto rendimiento</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/PerformanceBoostButtonsRow.qml" line="72"/>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
</context>
<context>
    <name>PingChart</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/PingChart.qml" line="19"/>
        <source>Actual ping</source>
        <translation>Ping actual</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/PingChart.qml" line="22"/>
        <source>Average ping</source>
        <translation>Ping medio</translation>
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
        <translation>Ping actual</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/RttChart/PingDetailsRttChart.qml" line="123"/>
        <source>Latency (ms)</source>
        <translation>Latencia (ms)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/RttChart/PingDetailsRttChart.qml" line="137"/>
        <source>Packet loss</source>
        <translation>Pérdida de paquetes</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/RttChart/PingDetailsRttChart.qml" line="176"/>
        <source>Multi internet inactive</source>
        <translation>Multi Internet inactivo</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/RttChart/PingDetailsRttChart.qml" line="177"/>
        <source>Multi internet enabled</source>
        <translation>Multi Internet activado</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/RttChart/PingDetailsRttChart.qml" line="179"/>
        <source>Needs attention. Only one interface with active service; Multi Internet is currently inactive. You need 2+ interfaces.</source>
        <translation>Requiere atención. Solo hay una interfaz con servicio activo; Multi Internet está inactivo. Necesitas 2 o más interfaces.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/RttChart/PingDetailsRttChart.qml" line="180"/>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Estamos usando más de una conexión a la vez para optimizar tus aplicaciones y evitar interrupciones en tus sesiones.</translation>
    </message>
</context>
<context>
    <name>PingGameModal</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingGameModal.qml" line="169"/>
        <source>Region ping test failed</source>
        <translation>Error en el test de ping de las regiones</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingGameModal.qml" line="170"/>
        <source>Region ping test completed</source>
        <translation>Test de ping de las regiones completado</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingGameModal.qml" line="171"/>
        <source>Searching ping for selected game regions</source>
        <translation>Midiendo el ping de las regiones seleccionadas del juego</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingGameModal.qml" line="182"/>
        <source>It could be a network issue or a temporary error.</source>
        <translation>Puede deberse a un problema de red o a un error temporal.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingGameModal.qml" line="183"/>
        <source>View region ping results.</source>
        <translation>Consulta los resultados de ping por región.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingGameModal.qml" line="184"/>
        <source>This will only take a few seconds...</source>
        <translation>Solo tardará unos segundos...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingGameModal.qml" line="229"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingGameModal.qml" line="229"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingGameModal.qml" line="263"/>
        <source>View results</source>
        <translation>Ver resultados</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingGameModal.qml" line="295"/>
        <source>Retry ping test</source>
        <translation>Repetir test de ping</translation>
    </message>
</context>
<context>
    <name>PingMonitoring</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="127"/>
        <source>Check the game&apos;s ping</source>
        <translation>Comprueba el ping del juego</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="151"/>
        <source>See the ping for multiple game servers based on the region you select.</source>
        <translation>Consulta el ping de varios servidores del juego según la región que elijas.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="177"/>
        <source>Choose a game to ping</source>
        <translation>Elige un juego para medir el ping</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="226"/>
        <source>Last result</source>
        <translation>Último resultado</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="302"/>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="401"/>
        <source>Best servers</source>
        <translation>Mejores servidores</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="404"/>
        <source>Worst servers</source>
        <translation>Peores servidores</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="407"/>
        <source>Server region (A-Z)</source>
        <translation>Región del servidor (A-Z)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="410"/>
        <source>Server region (Z-A)</source>
        <translation>Región del servidor (Z-A)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="481"/>
        <source>Servers</source>
        <translation>Servidores</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="481"/>
        <source>Higher ping</source>
        <translation>Ping más alto</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="481"/>
        <source>Lower ping</source>
        <translation>Ping más bajo</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="481"/>
        <source>Average ping</source>
        <translation>Ping medio</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="538"/>
        <source>No ping checked yet</source>
        <translation>Aún no has comprobado el ping</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="539"/>
        <source>Verify the game&apos;s latency without Quorvel. Data will appear here.</source>
        <translation>Comprueba la latencia del juego sin Quorvel. Los datos aparecerán aquí.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="540"/>
        <source>Want to test performance? &lt;a href=&quot;#&quot;&gt;Choose a game to ping&lt;/a&gt;</source>
        <translation>¿Quieres probar el rendimiento? &lt;a href=&quot;#&quot;&gt;Elige un juego para medir el ping&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>PopOverCSAT</name>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/PopOverCSAT.qml" line="133"/>
        <source>Rate your connection</source>
        <translation>Valora tu conexión</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/PopOverCSAT.qml" line="258"/>
        <source>Bad</source>
        <translation>Mala</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/PopOverCSAT.qml" line="264"/>
        <source>Regular</source>
        <translation>Regular</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/PopOverCSAT.qml" line="270"/>
        <source>Great</source>
        <translation>Genial</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/PopOverCSAT.qml" line="392"/>
        <source>Help us understand your choice! Tell us your reasons. Your feedback is important!</source>
        <translation>¡Ayúdanos a entender tu elección! Cuéntanos tus motivos. ¡Tu opinión es importante!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/PopOverCSAT.qml" line="476"/>
        <source>Remove comment</source>
        <translation>Quitar comentario</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/PopOverCSAT.qml" line="476"/>
        <source>Add comment</source>
        <translation>Añadir comentario</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/PopOverCSAT.qml" line="518"/>
        <source>Don&apos;t show again</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/PopOverCSAT.qml" line="556"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/PopOverCSAT.qml" line="595"/>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
</context>
<context>
    <name>PrioritySelector</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/PrioritySelector.qml" line="48"/>
        <source>Primary</source>
        <translation>Principal</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/PrioritySelector.qml" line="54"/>
        <source>Secondary</source>
        <translation>Secundaria</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/PrioritySelector.qml" line="60"/>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/PrioritySelector.qml" line="66"/>
        <source>Blocked</source>
        <translation>Bloqueada</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/PrioritySelector.qml" line="202"/>
        <source>Set your bandwidth first</source>
        <translation>Primero establece tu ancho de banda</translation>
    </message>
</context>
<context>
    <name>ProcessListCard</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListCard.qml" line="60"/>
        <source>No apps with changed priorities yet</source>
        <translation>Aún no hay apps con prioridades cambiadas</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListCard.qml" line="61"/>
        <source>When you change an app’s priority, the setting remains until the app is removed or set back to default.</source>
        <translation>Cuando cambias la prioridad de una app, el ajuste se mantiene hasta que la quitas o la devuelves a la predeterminada.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListCard.qml" line="83"/>
        <source>No results found</source>
        <translation>No se han encontrado resultados</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListCard.qml" line="84"/>
        <source>We couldn’t find any process matching your search.</source>
        <translation>No hemos encontrado ningún proceso que coincida con tu búsqueda.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListCard.qml" line="85"/>
        <source>Try adjusting your search or check if the process is currently running.</source>
        <translation>Prueba a ajustar tu búsqueda o comprueba si el proceso se está ejecutando.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListCard.qml" line="144"/>
        <source>Apps optimized by Quorvel will appear here</source>
        <translation>Las apps optimizadas por Quorvel aparecerán aquí</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListCard.qml" line="202"/>
        <source>Other apps</source>
        <translation>Otras apps</translation>
    </message>
</context>
<context>
    <name>ProcessListToolbar</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListToolbar.qml" line="32"/>
        <source>Running processes</source>
        <translation>Procesos en ejecución</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListToolbar.qml" line="39"/>
        <source>My priorities (%1 blocked %2)</source>
        <translation>Mis prioridades (bloqueadas: %1 %2)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListToolbar.qml" line="40"/>
        <source>My priorities</source>
        <translation>Mis prioridades</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListToolbar.qml" line="51"/>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListToolbar.qml" line="181"/>
        <source>Priority (Default)</source>
        <translation>Prioridad (predeterminado)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListToolbar.qml" line="182"/>
        <source>Application (A-Z)</source>
        <translation>Aplicación (A-Z)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListToolbar.qml" line="183"/>
        <source>Application (Z-A)</source>
        <translation>Aplicación (Z-A)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListToolbar.qml" line="184"/>
        <source>Download (High - Low)</source>
        <translation>Descarga (mayor - menor)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListToolbar.qml" line="185"/>
        <source>Download (Low - High)</source>
        <translation>Descarga (menor - mayor)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListToolbar.qml" line="186"/>
        <source>Upload (High - Low)</source>
        <translation>Subida (mayor - menor)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListToolbar.qml" line="187"/>
        <source>Upload (Low - High)</source>
        <translation>Subida (menor - mayor)</translation>
    </message>
</context>
<context>
    <name>ProcessRow</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessRow.qml" line="99"/>
        <source>Optimized</source>
        <translation>Optimizada</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessRow.qml" line="266"/>
        <source>Inactive</source>
        <translation>Inactiva</translation>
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
        <translation>Perfil</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="47"/>
        <source>More Details</source>
        <translation>Más detalles</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="102"/>
        <source>Log Out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="155"/>
        <source>My data</source>
        <translation>Mis datos</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="187"/>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="235"/>
        <source>Internet Provider</source>
        <translation>Proveedor de internet</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="274"/>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="320"/>
        <source>My affiliate link</source>
        <translation>Mi enlace de afiliado</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="347"/>
        <source>Activate</source>
        <translation>Activar</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="394"/>
        <source>Link copied to clipboard</source>
        <translation>Enlace copiado al portapapeles</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="455"/>
        <source>Log out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="456"/>
        <source> Are you sure you want to log out? </source>
        <translation> ¿Seguro que quieres cerrar sesión? </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="457"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="458"/>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>ProtectedCredentialStore</name>
    <message>
        <location filename="../login/protected_credential_store.cpp" line="72"/>
        <source>It was saved by another user or has been altered.</source>
        <translation>La guardó otro usuario o se ha modificado.</translation>
    </message>
    <message>
        <location filename="../login/protected_credential_store.cpp" line="77"/>
        <location filename="../login/protected_credential_store.cpp" line="89"/>
        <source>Saved password</source>
        <translation>Contraseña guardada</translation>
    </message>
    <message>
        <location filename="../login/protected_credential_store.cpp" line="78"/>
        <source>The saved password cannot be read. Please log in again. %1</source>
        <translation>No se puede leer la contraseña guardada. Vuelve a iniciar sesión. %1</translation>
    </message>
    <message>
        <location filename="../login/protected_credential_store.cpp" line="90"/>
        <source>The password cannot be saved: %1</source>
        <translation>No se puede guardar la contraseña: %1</translation>
    </message>
</context>
<context>
    <name>PwdChangeRect</name>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="84"/>
        <source>Reset your password</source>
        <translation>Restablece tu contraseña</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="94"/>
        <source>The password you received is temporary. We ask that you reset it now.</source>
        <translation>La contraseña que has recibido es temporal. Te pedimos que la restablezcas ahora.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="105"/>
        <source>New password</source>
        <translation>Nueva contraseña</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="112"/>
        <source>Confirm new password</source>
        <translation>Confirmar nueva contraseña</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="132"/>
        <source>Your password must include:</source>
        <translation>Tu contraseña debe incluir:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="143"/>
        <source>At least 8 characters</source>
        <translation>Al menos 8 caracteres</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="150"/>
        <source>At least a number</source>
        <translation>Al menos un número</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="155"/>
        <source>At least a symbol</source>
        <translation>Al menos un símbolo</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="160"/>
        <source>At least a lowercase letter</source>
        <translation>Al menos una minúscula</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="165"/>
        <source>At least an uppercase letter</source>
        <translation>Al menos una mayúscula</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="204"/>
        <source>&lt;b&gt;Oops, something went wrong!&lt;/b&gt; Please try again, and if the issue persists, contact support.</source>
        <translation>&lt;b&gt;¡Vaya, algo ha salido mal!&lt;/b&gt; Inténtalo de nuevo y, si el problema continúa, contacta con soporte.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="310"/>
        <source>Confirm and Login</source>
        <translation>Confirmar e iniciar sesión</translation>
    </message>
</context>
<context>
    <name>QuorvelToolTip</name>
    <message>
        <location filename="../qml/quorvel/content/components/ToolTip/QuorvelToolTip.qml" line="66"/>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
</context>
<context>
    <name>Quorvel_ConfigLine</name>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/Quorvel_ConfigLine.qml" line="123"/>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/Quorvel_ConfigLine.qml" line="138"/>
        <source>Recommended</source>
        <translation>Recomendado</translation>
    </message>
</context>
<context>
    <name>Quorvel_Page</name>
    <message>
        <location filename="../qml/quorvel/content/components/Quorvel_Page.qml" line="191"/>
        <source>New</source>
        <translation>Nuevo</translation>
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
        <translation>En uso</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/RAMInfoCard.qml" line="149"/>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/RAMInfoCard.qml" line="157"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>RamCleanerErrorModal</name>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerErrorModal.qml" line="52"/>
        <source>Why is this feature unavailable?</source>
        <translation>¿Por qué no está disponible esta función?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerErrorModal.qml" line="106"/>
        <source>The RAM cleaner is not offered on this system</source>
        <translation>El limpiador de RAM no se ofrece en este sistema</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerErrorModal.qml" line="107"/>
        <source>Something on your system is preventing Quorvel from running it.</source>
        <translation>Algo en tu sistema impide que Quorvel la ejecute.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerErrorModal.qml" line="115"/>
        <source>Possible causes:</source>
        <translation>Posibles causas:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerErrorModal.qml" line="120"/>
        <source>Quorvel does not hold the %1 capability, which the RAM cleaner&apos;s check asks for</source>
        <translation>Quorvel no tiene la capacidad %1, que pide la comprobación del limpiador de RAM</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerErrorModal.qml" line="136"/>
        <source>Nothing needs to change: Quorvel runs without any capability, so the RAM cleaner is not offered on this system, and Linux manages the memory of your programs itself</source>
        <translation>No hace falta cambiar nada: Quorvel funciona sin ninguna capacidad, así que el limpiador de RAM no se ofrece en este sistema, y Linux gestiona por sí mismo la memoria de tus programas</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerErrorModal.qml" line="122"/>
        <source>The kernel refuses process_madvise: it is older than 5.10, or a security policy (SELinux, AppArmor, seccomp) blocks the call</source>
        <translation>El kernel rechaza process_madvise: es anterior a la 5.10 o una política de seguridad (SELinux, AppArmor, seccomp) bloquea la llamada</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerErrorModal.qml" line="131"/>
        <source>What you can try:</source>
        <translation>Qué puedes probar:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerErrorModal.qml" line="137"/>
        <source>Use a kernel of version 5.10 or later</source>
        <translation>Usa un kernel de la versión 5.10 o posterior</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerErrorModal.qml" line="138"/>
        <source>Look in the system log for a denied process_madvise and allow it in your security policy</source>
        <translation>Busca en el registro del sistema un process_madvise denegado y permítelo en tu política de seguridad</translation>
    </message>
</context>
<context>
    <name>RamCleanerTab</name>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="93"/>
        <source>The RAM cleaner is not offered on this system</source>
        <translation>El limpiador de RAM no se ofrece en este sistema</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="94"/>
        <source>This feature is blocked on your system</source>
        <translation>Esta función está bloqueada en tu sistema</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="96"/>
        <source>Quorvel runs without any capability, and Linux manages the memory of your programs itself: nothing needs to change.</source>
        <translation>Quorvel se ejecuta sin ninguna capacidad y Linux gestiona por sí mismo la memoria de tus programas: no hay que cambiar nada.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="97"/>
        <source>Quorvel couldn&apos;t access the system resources needed to run it.</source>
        <translation>Quorvel no ha podido acceder a los recursos del sistema que necesita para ejecutarla.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="99"/>
        <source>Want to know why? &lt;a href=&apos;#&apos;&gt;See the details&lt;/a&gt;</source>
        <translation>¿Quieres saber por qué? &lt;a href=&apos;#&apos;&gt;Ver los detalles&lt;/a&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="100"/>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>¿Quieres saber qué puede estar causándolo? &lt;a href=&apos;#&apos;&gt;Ver posibles soluciones&lt;/a&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="144"/>
        <source>Allow list</source>
        <translation>Lista de permitidos</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="158"/>
        <source>Don&apos;t clean these apps</source>
        <translation>No limpiar estas apps</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="194"/>
        <source>Add App</source>
        <translation>Añadir app</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="223"/>
        <source>No exceptions added</source>
        <translation>No hay excepciones</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="224"/>
        <source>Keep your essential apps untouched</source>
        <translation>No toques tus apps esenciales</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="225"/>
        <source>Prefer not to clean a specific app? &lt;a href=&apos;#&apos;&gt;Add app&lt;/a&gt;</source>
        <translation>¿Prefieres no limpiar una app concreta? &lt;a href=&apos;#&apos;&gt;Añadir app&lt;/a&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="244"/>
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="248"/>
        <source>Local</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="339"/>
        <source>Allow list updated!</source>
        <translation>¡Lista de permitidos actualizada!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="340"/>
        <source>%1 was removed.</source>
        <translation>Se ha quitado %1.</translation>
    </message>
</context>
<context>
    <name>RamStatusCard</name>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamStatusCard.qml" line="33"/>
        <source>RAM cleaner</source>
        <translation>Limpiador de RAM</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamStatusCard.qml" line="57"/>
        <source>Boost system performance by clearing unnecessary memory.&lt;br&gt;Useful after extended use or when multiple apps are running.</source>
        <translation>Mejora el rendimiento del sistema liberando memoria innecesaria.&lt;br&gt;Útil tras un uso prolongado o con varias apps abiertas.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamStatusCard.qml" line="85"/>
        <source>Needs cleaning</source>
        <translation>Necesita limpieza</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamStatusCard.qml" line="121"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamStatusCard.qml" line="178"/>
        <source>Clean</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamStatusCard.qml" line="278"/>
        <source>Used</source>
        <translation>Usada</translation>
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
        <translation>Libre</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamStatusCard.qml" line="304"/>
        <source>%1 GB total</source>
        <translation>%1 GB en total</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamStatusCard.qml" line="314"/>
        <source>Memory cleaned successfully</source>
        <translation>Memoria limpiada correctamente</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamStatusCard.qml" line="315"/>
        <source>%1 GB of RAM is now free.</source>
        <translation>Ya hay %1 GB de RAM libres.</translation>
    </message>
</context>
<context>
    <name>RealTimeMonitoringTab</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="42"/>
        <source>Server Monitoring</source>
        <translation>Monitorización de servidores</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="89"/>
        <source>Follow the ping variation of your connection in real time.</source>
        <translation>Sigue en tiempo real la variación del ping de tu conexión.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="94"/>
        <source>IP address </source>
        <translation>Dirección IP </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="160"/>
        <source>View logs</source>
        <translation>Ver registros</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="182"/>
        <source>All metrics</source>
        <translation>Todas las métricas</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="185"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="257"/>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="188"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="268"/>
        <source>Latency</source>
        <translation>Latencia</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="191"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="279"/>
        <source>Packet loss</source>
        <translation>Pérdida de paquetes</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="208"/>
        <source>1 min</source>
        <translation>1 min</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="211"/>
        <source>5 min</source>
        <translation>5 min</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="214"/>
        <source>15 min</source>
        <translation>15 min</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="217"/>
        <source>30 min</source>
        <translation>30 min</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="339"/>
        <source>ms | seconds</source>
        <translation>ms | segundos</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="368"/>
        <source>Monitoring disabled</source>
        <translation>Monitorización desactivada</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="369"/>
        <source>Measure your connection without Quorvel. Data will appear.</source>
        <translation>Mide tu conexión sin Quorvel. Los datos aparecerán aquí.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="370"/>
        <source>View servers ping tracking? &lt;a href=&quot;#&quot;&gt; Enable&lt;/a&gt;</source>
        <translation>¿Quieres seguir el ping de los servidores? &lt;a href=&quot;#&quot;&gt; Activar&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>RegionRemovedLoader</name>
    <message>
        <location filename="../qml/quorvel/content/dialogs/RegionRemovedLoader.qml" line="30"/>
        <source>Your connection to %1 has been paused — select another server</source>
        <translation>Tu conexión con %1 se ha pausado: selecciona otro servidor</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/RegionRemovedLoader.qml" line="31"/>
        <source>The server &apos;%1&apos; is currently unavailable. Change the server to keep your connection optimized.</source>
        <translation>El servidor &apos;%1&apos; no está disponible en este momento. Cambia de servidor para mantener tu conexión optimizada.</translation>
    </message>
</context>
<context>
    <name>RegionSelection</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="28"/>
        <source>World</source>
        <translation>Mundo</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="29"/>
        <source>Africa</source>
        <translation>África</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="30"/>
        <source>Asia</source>
        <translation>Asia</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="31"/>
        <source>North America</source>
        <translation>Norteamérica</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="32"/>
        <source>South America</source>
        <translation>Sudamérica</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="33"/>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="34"/>
        <source>Oceania</source>
        <translation>Oceanía</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="45"/>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="131"/>
        <source>Automatic server selection</source>
        <translation>Selección automática de servidor</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="46"/>
        <source>Quorvel dynamically selects the most efficient routes for your connection, optimizing it based on the game region, either globally or continentally.</source>
        <translation>Quorvel selecciona de forma dinámica las rutas más eficientes para tu conexión y la optimiza según la región del juego, ya sea a nivel global o continental.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="47"/>
        <source>For reduced latency and improved stability without needing to know the game server location.</source>
        <translation>Para reducir la latencia y mejorar la estabilidad sin necesidad de saber dónde está el servidor del juego.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="50"/>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="134"/>
        <source>Manual server selection</source>
        <translation>Selección manual de servidor</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="51"/>
        <source>You select the Quorvel server closest to the game server to optimize your connection and potentially reduce latency.</source>
        <translation>Tú seleccionas el servidor de Quorvel más cercano al servidor del juego para optimizar tu conexión y, potencialmente, reducir la latencia.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="52"/>
        <source>For reduced latency and improved stability, or to force a specific region by selecting a nearby server.</source>
        <translation>Para reducir la latencia y mejorar la estabilidad, o para forzar una región concreta seleccionando un servidor cercano.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="55"/>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="137"/>
        <source>Community server selection</source>
        <translation>Selección de servidor de la comunidad</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="56"/>
        <source>Quorvel dynamically selects the most efficient routes for your connection, optimizing it based on the Community server region.</source>
        <translation>Quorvel selecciona de forma dinámica las rutas más eficientes para tu conexión y la optimiza según la región del servidor de la comunidad.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="57"/>
        <source>For reduced latency and improved stability when connecting to a Community server.</source>
        <translation>Para reducir la latencia y mejorar la estabilidad al conectarte a un servidor de la comunidad.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="64"/>
        <source>Select a route for %1</source>
        <translation>Selecciona una ruta para %1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="73"/>
        <source>When to use it?</source>
        <translation>¿Cuándo usarlo?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="132"/>
        <source>Choose the region you&apos;re going to play, and we will find our closest server.</source>
        <translation>Elige la región en la que vas a jugar y encontraremos nuestro servidor más cercano.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="135"/>
        <source>Select one of our servers close to the server you&apos;re going to play.</source>
        <translation>Selecciona uno de nuestros servidores cercano al servidor en el que vas a jugar.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="138"/>
        <source>Select one of those listed community servers that you want to connect.</source>
        <translation>Selecciona, de la lista, el servidor de la comunidad al que quieres conectarte.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="283"/>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="520"/>
        <source>What&apos;s the difference?</source>
        <translation>¿Cuál es la diferencia?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="398"/>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="398"/>
        <source>Continental</source>
        <translation>Continental</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="448"/>
        <source>Attention.</source>
        <translation>Atención.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="449"/>
        <source>To guarantee stability and reduce latency when manually selecting, you must choose the Quorvel server closest to the game server, otherwise the service may lose efficiency.</source>
        <translation>Para garantizar la estabilidad y reducir la latencia con la selección manual, debes elegir el servidor de Quorvel más cercano al servidor del juego; si no, el servicio puede perder eficacia.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="533"/>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="544"/>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="556"/>
        <source>Community</source>
        <translation>Comunidad</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="568"/>
        <source>Find out more </source>
        <translation>Más información </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="569"/>
        <source>FAQ</source>
        <translation>Preguntas frecuentes</translation>
    </message>
</context>
<context>
    <name>RequestGamePopup</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="270"/>
        <source>Request a new game/app</source>
        <translation>Solicitar un juego o app nuevo</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="290"/>
        <source>Official</source>
        <translation>Oficial</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="298"/>
        <source>Private server</source>
        <translation>Servidor privado</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="330"/>
        <source>Insert info</source>
        <translation>Introduce los datos</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="348"/>
        <source>Official name *</source>
        <translation>Nombre oficial *</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="349"/>
        <source>Please enter a valid official name</source>
        <translation>Introduce un nombre oficial válido</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="359"/>
        <source>Private server name *</source>
        <translation>Nombre del servidor privado *</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="360"/>
        <source>Please enter a valid server name</source>
        <translation>Introduce un nombre de servidor válido</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="371"/>
        <source>Private server website *</source>
        <translation>Web del servidor privado *</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="372"/>
        <source>Official website *</source>
        <translation>Web oficial *</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="373"/>
        <source>Please enter the complete URL, including http:// or https://</source>
        <translation>Introduce la URL completa, con http:// o https://</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="411"/>
        <source>Regional block</source>
        <translation>Bloqueo regional</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="444"/>
        <source> Can’t access the game because of your location? That’s a regional block.&lt;br&gt;Check this if access is restricted by region.&lt;br&gt;You can add more info below (e.g. Japan only)</source>
        <translation> ¿No puedes acceder al juego por tu ubicación? Eso es un bloqueo regional.&lt;br&gt;Marca esta opción si el acceso está restringido por región.&lt;br&gt;Puedes añadir más información abajo (p. ej., solo Japón)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="456"/>
        <source>Enter additional info (Optional)</source>
        <translation>Introduce información adicional (opcional)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="487"/>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="513"/>
        <source>Pick a running process</source>
        <translation>Elige un proceso en ejecución</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="487"/>
        <source>Help us identify the game/app</source>
        <translation>Ayúdanos a identificar el juego o la app</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="497"/>
        <source>Keep the game/app open so that it appears in the selection list.</source>
        <translation>Mantén el juego o la app abiertos para que aparezcan en la lista de selección.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="506"/>
        <source>I don&apos;t have it installed on my device</source>
        <translation>No lo tengo instalado en mi dispositivo</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="583"/>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="652"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="738"/>
        <source>Processing request</source>
        <translation>Procesando solicitud</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="751"/>
        <source>Request</source>
        <translation>Solicitar</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="768"/>
        <source>Pick a running process to continue.</source>
        <translation>Elige un proceso en ejecución para continuar.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="768"/>
        <source>Fill in all required fields to continue</source>
        <translation>Rellena todos los campos obligatorios para continuar</translation>
    </message>
</context>
<context>
    <name>ResultsPage</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="54"/>
        <source>DNS Resolution</source>
        <translation>Resolución DNS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="60"/>
        <source>Protocol Latency</source>
        <translation>Latencia por protocolo</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="66"/>
        <source>Connection Performance</source>
        <translation>Rendimiento de la conexión</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="72"/>
        <source>Data Routing</source>
        <translation>Enrutamiento de datos</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="247"/>
        <source>Network analyzer</source>
        <translation>Analizador de red</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="254"/>
        <source>Connection diagnostic</source>
        <translation>Diagnóstico de conexión</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="305"/>
        <source>Scanner failed: %1</source>
        <translation>Error del escáner: %1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="306"/>
        <source>Scanner failed!</source>
        <translation>¡Error del escáner!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="327"/>
        <source>Completed before it: %1</source>
        <translation>Completado antes: %1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="328"/>
        <source>No test completed before it.</source>
        <translation>No se completó ningún test antes.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="377"/>
        <source>Last result</source>
        <translation>Último resultado</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="377"/>
        <source>Result from history</source>
        <translation>Resultado del historial</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="408"/>
        <source>Internet Provider</source>
        <translation>Proveedor de internet</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="417"/>
        <source>IP address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="426"/>
        <source>User location</source>
        <translation>Ubicación del usuario</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="478"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="479"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="510"/>
        <source>Activity</source>
        <translation>Actividad</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="480"/>
        <source>Shows how your connection performs across various activities even during heavy network usage.</source>
        <translation>Muestra cómo rinde tu conexión en distintas actividades, incluso con un uso intenso de la red.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="481"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="611"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="695"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1326"/>
        <source>Performance</source>
        <translation>Rendimiento</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="482"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="696"/>
        <source>Metrics:</source>
        <translation>Métricas:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="483"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="515"/>
        <source>Web browsing</source>
        <translation>Navegación web</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="484"/>
        <source>Download: &gt; 2 Mb/s | Upload: &gt; 100 Kb/s | Latency: &amp;lt; 500 ms</source>
        <translation>Descarga: &gt; 2 Mb/s | Subida: &gt; 100 Kb/s | Latencia: &amp;lt; 500 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="485"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="515"/>
        <source>Audio calls</source>
        <translation>Llamadas de voz</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="486"/>
        <source>Download: &gt; 100 Kb/s | Upload: &gt; 100 Kb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>Descarga: &gt; 100 Kb/s | Subida: &gt; 100 Kb/s | Latencia (percentil 95): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="487"/>
        <source>4K video streaming</source>
        <translation>Streaming de vídeo 4K</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="488"/>
        <source>Download: &gt; 25 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>Descarga: &gt; 25 Mb/s | Latencia (percentil 95): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="489"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="516"/>
        <source>Video conferencing</source>
        <translation>Videoconferencias</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="491"/>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 5 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>Descarga: &gt; 10 Mb/s | Subida: &gt; 5 Mb/s | Latencia (percentil 95): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="492"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="516"/>
        <source>Low latency gaming</source>
        <translation>Juego con baja latencia</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="494"/>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 3 Mb/s | Latency (95th percentile): &amp;lt; 40 ms</source>
        <translation>Descarga: &gt; 10 Mb/s | Subida: &gt; 3 Mb/s | Latencia (percentil 95): &amp;lt; 40 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="515"/>
        <source>4k video streaming</source>
        <translation>Streaming de vídeo 4K</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="532"/>
        <source>Under ideal conditions</source>
        <translation>En condiciones ideales</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="535"/>
        <source>Under load conditions</source>
        <translation>Con carga</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="608"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="609"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="961"/>
        <source>Latency</source>
        <translation>Latencia</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="610"/>
        <source>Shows how long it takes for data to travel between your device and the server. The lower the latency, the faster your connection responds.</source>
        <translation>Muestra cuánto tardan los datos en viajar entre tu dispositivo y el servidor. Cuanto menor es la latencia, más rápido responde tu conexión.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="616"/>
        <source>No load</source>
        <translation>Sin carga</translation>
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
        <translation>Con carga (descarga)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="629"/>
        <source>Under load (Upload)</source>
        <translation>Con carga (subida)</translation>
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
        <translation>Muestra cómo gestiona tu conexión el tráfico intenso. Cuanto menos aumenta la latencia, mayor es la estabilidad.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="697"/>
        <source>A+</source>
        <translation>A+</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="697"/>
        <source>Latency increase &amp;lt; 5 ms</source>
        <translation>Aumento de latencia &amp;lt; 5 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="698"/>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="698"/>
        <source>Latency increase &amp;lt; 30 ms</source>
        <translation>Aumento de latencia &amp;lt; 30 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="699"/>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="699"/>
        <source>Latency increase &amp;lt; 60 ms</source>
        <translation>Aumento de latencia &amp;lt; 60 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="700"/>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="700"/>
        <source>Latency increase &amp;lt; 200 ms</source>
        <translation>Aumento de latencia &amp;lt; 200 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="701"/>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="701"/>
        <source>Latency increase &amp;lt; 400 ms</source>
        <translation>Aumento de latencia &amp;lt; 400 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="702"/>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="702"/>
        <source>Latency increase &gt;= 400 ms</source>
        <translation>Aumento de latencia &gt;= 400 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="733"/>
        <source>Download</source>
        <translation>Descarga</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="734"/>
        <source>The speed at which you receive data from the internet, like when downloading files or streaming videos. The higher the speed, the faster you can access online content.</source>
        <translation>La velocidad a la que recibes datos de internet, por ejemplo al descargar archivos o ver vídeos en streaming. Cuanto mayor es la velocidad, más rápido accedes al contenido online.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="754"/>
        <source>Upload</source>
        <translation>Subida</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="755"/>
        <source>The speed at which you send data to the internet, such as uploading files or streaming live videos. A higher upload speed means faster uploads.</source>
        <translation>La velocidad a la que envías datos a internet, por ejemplo al subir archivos o emitir vídeo en directo. Una mayor velocidad de subida significa subidas más rápidas.</translation>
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
        <translation>UDP es un protocolo que envía datos rápidamente, sin comprobar si cada fragmento llega correctamente. Es ideal para actividades que necesitan velocidad y toleran pequeñas pérdidas, como los juegos online y el streaming en directo.</translation>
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
        <translation>TCP garantiza que todos los datos lleguen de forma segura y en el orden correcto. Es más fiable, pero algo más lento que UDP, lo que lo hace perfecto para actividades como navegar por la web o descargar archivos.</translation>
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
        <translation>ICMP es un protocolo que se usa para comprobar el estado de la red, como cuando haces &apos;ping&apos; para probar tu conexión. No sirve para transmitir datos como UDP y TCP, pero ayuda a diagnosticar problemas de red.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="840"/>
        <source>Timeout</source>
        <translation>Tiempo de espera agotado</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="846"/>
        <source>Low</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="852"/>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="858"/>
        <source>High</source>
        <translation>Alto</translation>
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
        <translation>Estadísticas de MTR</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="901"/>
        <source>Shows the different stages your connection goes through to reach the server. It helps you check for any slowdowns or data loss along the way.</source>
        <translation>Muestra las distintas etapas que recorre tu conexión hasta llegar al servidor. Te ayuda a detectar ralentizaciones o pérdidas de datos por el camino.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="902"/>
        <source>Routing</source>
        <translation>Enrutamiento</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="917"/>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="974"/>
        <source>Latency (also known as ping) is the time it takes data to travel from your device to the server and back. Lower latency means faster response times.</source>
        <translation>La latencia (también llamada ping) es el tiempo que tardan los datos en ir de tu dispositivo al servidor y volver. Menos latencia significa tiempos de respuesta más rápidos.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1023"/>
        <source>Loss</source>
        <translation>Pérdida</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1027"/>
        <source>Sent</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1031"/>
        <source>Received</source>
        <translation>Recibido</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1035"/>
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1039"/>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1043"/>
        <source>Worst</source>
        <translation>Peor</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1047"/>
        <source>Last</source>
        <translation>Último</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1103"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1104"/>
        <source>DNS server status</source>
        <translation>Estado del servidor DNS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1105"/>
        <source>DNS translates the website addresses you access. Here, you can see how fast your DNS server responds, indicating if it&apos;s working properly and at a good speed.</source>
        <translation>El DNS traduce las direcciones de los sitios web a los que accedes. Aquí puedes ver lo rápido que responde tu servidor DNS, lo que indica si funciona bien y a buena velocidad.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1106"/>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1117"/>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1121"/>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1125"/>
        <source>Average response</source>
        <translation>Respuesta media</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1129"/>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1193"/>
        <source>Unresponsive</source>
        <translation>Sin respuesta</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1197"/>
        <source>Slowest</source>
        <translation>Más lento</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1201"/>
        <source>Fastest</source>
        <translation>Más rápido</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1330"/>
        <source>%1 Mb/s</source>
        <translation>%1 Mb/s</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1352"/>
        <source>Data Used:</source>
        <translation>Datos usados:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1357"/>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1363"/>
        <source>Average Ping:</source>
        <translation>Ping medio:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1374"/>
        <source>Jitter:</source>
        <translation>Jitter:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1410"/>
        <source>Protocol</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1413"/>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1422"/>
        <source>Average latency</source>
        <translation>Latencia media</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1435"/>
        <source>Packet</source>
        <translation>Paquetes</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1447"/>
        <source>Number of packets sent and received.</source>
        <translation>Número de paquetes enviados y recibidos.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1489"/>
        <source>Packet loss</source>
        <translation>Pérdida de paquetes</translation>
    </message>
</context>
<context>
    <name>RouteApply</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RouteApply.js" line="15"/>
        <source>Routes could not be applied.</source>
        <translation>No se han podido aplicar las rutas.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RouteApply.js" line="19"/>
        <source>Routes applied successfully!</source>
        <translation>¡Rutas aplicadas correctamente!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RouteApply.js" line="20"/>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>Inicia el juego y disfruta de una conexión estable.</translation>
    </message>
</context>
<context>
    <name>RouteDetails</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/RouteDetails.qml" line="18"/>
        <source>Quorvel server</source>
        <translation>Servidor de Quorvel</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/RouteDetails.qml" line="18"/>
        <source>Network Interface</source>
        <translation>Interfaz de red</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/RouteDetails.qml" line="18"/>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/RouteDetails.qml" line="18"/>
        <source>Sent</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/RouteDetails.qml" line="19"/>
        <source>Received</source>
        <translation>Recibido</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/RouteDetails.qml" line="19"/>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/RouteDetails.qml" line="19"/>
        <source>Average ping</source>
        <translation>Ping medio</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/RouteDetails.qml" line="19"/>
        <source>Lower ping</source>
        <translation>Ping más bajo</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/RouteDetails.qml" line="19"/>
        <source>Higher ping</source>
        <translation>Ping más alto</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/RouteDetails.qml" line="20"/>
        <source>Last ping</source>
        <translation>Último ping</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/RouteDetails.qml" line="20"/>
        <source>Packet loss</source>
        <translation>Pérdida de paquetes</translation>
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
        <translation>Establecida</translation>
    </message>
    <message>
        <location filename="../models/routes_details_model.cpp" line="108"/>
        <source>Lost</source>
        <translation>Perdida</translation>
    </message>
    <message>
        <location filename="../models/routes_details_model.cpp" line="141"/>
        <source>All</source>
        <translation>Todos</translation>
    </message>
</context>
<context>
    <name>ScannerCard</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerCard.qml" line="56"/>
        <source>Requirement</source>
        <translation>Requisito</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerCard.qml" line="129"/>
        <source>Learn more</source>
        <translation>Más información</translation>
    </message>
</context>
<context>
    <name>ScannerFinishModal</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerFinishModal.qml" line="77"/>
        <source>Share on social media.</source>
        <translation>Compártelo en redes sociales.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerFinishModal.qml" line="86"/>
        <source>SHOW IT OFF!</source>
        <translation>¡PRESUME!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerFinishModal.qml" line="98"/>
        <source>Great stats?</source>
        <translation>¿Buenas estadísticas?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerFinishModal.qml" line="98"/>
        <source>Flex it!</source>
        <translation>¡Lúcelas!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerFinishModal.qml" line="99"/>
        <source>Connection issues?</source>
        <translation>¿Problemas de conexión?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerFinishModal.qml" line="99"/>
        <source>Let your friends know!</source>
        <translation>¡Cuéntaselo a tus amigos!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerFinishModal.qml" line="100"/>
        <source>Unstable gameplay?</source>
        <translation>¿Partidas inestables?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerFinishModal.qml" line="100"/>
        <source>Optimize with Quorvel!</source>
        <translation>¡Optimiza con Quorvel!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerFinishModal.qml" line="159"/>
        <source>Export result</source>
        <translation>Exportar resultado</translation>
    </message>
</context>
<context>
    <name>ScannerHistoryPopup</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerHistoryPopup.qml" line="88"/>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerHistoryPopup.qml" line="96"/>
        <source>Past scanner results</source>
        <translation>Resultados anteriores del escáner</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerHistoryPopup.qml" line="35"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerHistoryPopup.qml" line="235"/>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerHistoryPopup.qml" line="251"/>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerHistoryPopup.qml" line="255"/>
        <source>Protocol</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerHistoryPopup.qml" line="259"/>
        <source>Performance</source>
        <translation>Rendimiento</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerHistoryPopup.qml" line="263"/>
        <source>Routing</source>
        <translation>Enrutamiento</translation>
    </message>
</context>
<context>
    <name>ScannerRunningModal</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="21"/>
        <source>Verifying DNS Resolution</source>
        <translation>Verificando la resolución DNS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="24"/>
        <source>Checking DNS server response time...</source>
        <translation>Comprobando el tiempo de respuesta del servidor DNS...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="26"/>
        <source>Measuring average DNS resolution speed...</source>
        <translation>Midiendo la velocidad media de resolución DNS...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="28"/>
        <source>Assessing server location...</source>
        <translation>Evaluando la ubicación del servidor...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="33"/>
        <source>Checking Protocol Latency</source>
        <translation>Comprobando la latencia por protocolo</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="36"/>
        <source>Measuring jitter to assess data transmission...</source>
        <translation>Midiendo el jitter para evaluar la transmisión de datos...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="38"/>
        <source>Checking average latency for each protocol...</source>
        <translation>Comprobando la latencia media de cada protocolo...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="40"/>
        <source>Tracking packet transmission rates...</source>
        <translation>Registrando las tasas de transmisión de paquetes...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="42"/>
        <source>Measuring packet loss to detect connection...</source>
        <translation>Midiendo la pérdida de paquetes de la conexión...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="47"/>
        <source>Measuring Connection Performance</source>
        <translation>Midiendo el rendimiento de la conexión</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="50"/>
        <source>Measuring bufferbloat ...</source>
        <translation>Midiendo el bufferbloat...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="52"/>
        <source>Checking latency under no load, download, and upload...</source>
        <translation>Comprobando la latencia sin carga, en descarga y en subida...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="54"/>
        <source>Analyzing performance for browsing, calls, and gaming...</source>
        <translation>Analizando el rendimiento para navegar, llamar y jugar...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="56"/>
        <source>Measuring download speed for data transfer...</source>
        <translation>Midiendo la velocidad de descarga...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="58"/>
        <source>Verifying upload speed...</source>
        <translation>Verificando la velocidad de subida...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="63"/>
        <source>Analyzing Data Routing</source>
        <translation>Analizando el enrutamiento de datos</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="66"/>
        <source>Measuring each route&apos;s latency...</source>
        <translation>Midiendo la latencia de cada ruta...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="68"/>
        <source>Tracking packet loss at each hop...</source>
        <translation>Registrando la pérdida de paquetes en cada salto...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="70"/>
        <source>Monitoring sent and received data...</source>
        <translation>Monitorizando los datos enviados y recibidos...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="72"/>
        <source>Evaluating response times...</source>
        <translation>Evaluando los tiempos de respuesta...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="74"/>
        <source>Identifying routes with high latency...</source>
        <translation>Identificando rutas con latencia alta...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="79"/>
        <source>Scanner completed</source>
        <translation>Escáner completado</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="82"/>
        <source>Check out your results now</source>
        <translation>Consulta ya tus resultados</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="92"/>
        <source>Fetching configuration...</source>
        <translation>Obteniendo la configuración...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="93"/>
        <source>Fetching servers list...</source>
        <translation>Obteniendo la lista de servidores...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="94"/>
        <source>Selecting best server based on ping...</source>
        <translation>Seleccionando el mejor servidor según el ping...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="95"/>
        <source>Starting bufferbloat test...</source>
        <translation>Iniciando el test de bufferbloat...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="96"/>
        <source>Starting download test...</source>
        <translation>Iniciando el test de descarga...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="97"/>
        <source>Testing download speed...</source>
        <translation>Probando la velocidad de descarga...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="98"/>
        <source>Starting upload test...</source>
        <translation>Iniciando el test de subida...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="99"/>
        <source>Testing upload speed...</source>
        <translation>Probando la velocidad de subida...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="326"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="337"/>
        <source>Scanner failed!</source>
        <translation>¡Error del escáner!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="407"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="446"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="446"/>
        <source>View results</source>
        <translation>Ver resultados</translation>
    </message>
</context>
<context>
    <name>ScannerSelection</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="15"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="60"/>
        <source>What do you want to analyze?</source>
        <translation>¿Qué quieres analizar?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="61"/>
        <source>Select which aspects of your internet connection to analyze. Uncheck any you don’t need, or keep all selected for a full network diagnostic.</source>
        <translation>Selecciona qué aspectos de tu conexión a internet analizar. Desmarca los que no necesites o deja todos marcados para un diagnóstico de red completo.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="95"/>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="168"/>
        <source>Verify DNS Resolution</source>
        <translation>Verificar la resolución DNS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="169"/>
        <source>Check if your current DNS server is working. It ensures fast, secure access to game servers.</source>
        <translation>Comprueba si tu servidor DNS actual funciona. Garantiza un acceso rápido y seguro a los servidores de juegos.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="170"/>
        <source>DNS Resolution</source>
        <translation>Resolución DNS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="171"/>
        <source>When you start a game, your device instantly converts domain names into IP addresses, connecting you to game servers seamlessly.

Fast DNS resolution ensures you stay in the game without delays.

It&apos;s crucial for a smooth gaming experience where every second counts.</source>
        <translation>Al iniciar un juego, tu dispositivo convierte al instante los nombres de dominio en direcciones IP y te conecta a los servidores del juego sin problemas.

Una resolución DNS rápida te mantiene en la partida sin retrasos.

Es clave para una experiencia de juego fluida en la que cada segundo cuenta.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="182"/>
        <source>Measure Connection Performance</source>
        <translation>Medir el rendimiento de la conexión</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="183"/>
        <source>Check your connection speed and evaluate the key factors that influence its quality to ensure fast, lag-free, and smooth gameplay.</source>
        <translation>Comprueba la velocidad de tu conexión y evalúa los factores clave que influyen en su calidad para jugar de forma rápida, fluida y sin lag.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="184"/>
        <source>Connection Speed</source>
        <translation>Velocidad de conexión</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="185"/>
        <source>Connection speed measures how fast data travels from your device to game servers.

Higher speed means smoother gameplay, with your actions registering in real-time.

Throughput checks how well your connection handles large volumes of data during intense matches, keeping you ahead.</source>
        <translation>La velocidad de conexión mide lo rápido que viajan los datos desde tu dispositivo hasta los servidores del juego.

Más velocidad significa partidas más fluidas, con tus acciones registradas en tiempo real.

El rendimiento de transferencia comprueba cómo gestiona tu conexión grandes volúmenes de datos en partidas intensas, para que vayas siempre por delante.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="202"/>
        <source>Check Protocol Latency</source>
        <translation>Comprobar la latencia por protocolo</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="203"/>
        <source>Evaluate connection stability and performance in UDP, TCP, and ICMP protocols by measuring latency, jitter, and packet loss.</source>
        <translation>Evalúa la estabilidad y el rendimiento de la conexión con los protocolos UDP, TCP e ICMP midiendo la latencia, el jitter y la pérdida de paquetes.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="204"/>
        <source>Connection Quality</source>
        <translation>Calidad de la conexión</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="205"/>
        <source>Connection quality isn’t just about speed—it’s also about reliability and consistency.

Low ping leads to faster response times.

Packet loss checks ensure your data reaches the server, preventing disconnects.

Jitter and bufferbloat measurements ensure your connection remains stable, keeping your gameplay smooth and steady.</source>
        <translation>La calidad de la conexión no depende solo de la velocidad: también de la fiabilidad y la constancia.

Un ping bajo da tiempos de respuesta más rápidos.

Las comprobaciones de pérdida de paquetes garantizan que tus datos lleguen al servidor y evitan desconexiones.

Las mediciones de jitter y bufferbloat garantizan que tu conexión se mantenga estable para que tus partidas sean fluidas y constantes.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="215"/>
        <source>Analyze Data Routing</source>
        <translation>Analizar el enrutamiento de datos</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="216"/>
        <source>Examine your data path for bottlenecks. Also, monitor the connection between network locations.</source>
        <translation>Examina el camino de tus datos en busca de cuellos de botella. Además, monitoriza la conexión entre distintos puntos de la red.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="217"/>
        <source>Data Routing</source>
        <translation>Enrutamiento de datos</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="218"/>
        <source>Data routing maps the journey your data takes to and from game servers, keeping your connection smooth and lag-free.

Tools like MTR track this path, spotting any bottlenecks that could slow you down.

By optimizing these routes, we reduce delays, ensuring fluid and responsive gameplay.</source>
        <translation>El enrutamiento de datos traza el recorrido que hacen tus datos hacia y desde los servidores del juego, para que tu conexión sea fluida y sin lag.

Herramientas como MTR siguen este camino y detectan cualquier cuello de botella que pueda frenarte.

Al optimizar estas rutas, reducimos los retrasos y garantizamos partidas fluidas y con buena respuesta.</translation>
    </message>
</context>
<context>
    <name>ScannerTab</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerTab.qml" line="80"/>
        <source>Export completed!</source>
        <translation>¡Exportación completada!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerTab.qml" line="80"/>
        <source>Scanner result saved as PNG.</source>
        <translation>Resultado del escáner guardado como PNG.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerTab.qml" line="113"/>
        <source>Connection diagnostic</source>
        <translation>Diagnóstico de conexión</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerTab.qml" line="138"/>
        <source>Scan your network to identify potential issues and analyze performance.</source>
        <translation>Escanea tu red para identificar posibles problemas y analizar el rendimiento.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerTab.qml" line="182"/>
        <source>Export Result</source>
        <translation>Exportar resultado</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerTab.qml" line="184"/>
        <source>PNG files (*.png)</source>
        <translation>Archivos PNG (*.png)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerTab.qml" line="232"/>
        <source>View history</source>
        <translation>Ver historial</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerTab.qml" line="285"/>
        <source>Run scanner</source>
        <translation>Iniciar escáner</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerTab.qml" line="347"/>
        <source>No scanner run yet</source>
        <translation>Aún no has usado el escáner</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerTab.qml" line="348"/>
        <source>Run scanner to analyze your connection without Quorvel. Data will appear.</source>
        <translation>Inicia el escáner para analizar tu conexión sin Quorvel. Los datos aparecerán aquí.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerTab.qml" line="349"/>
        <source>Ready to start? &lt;a href=&quot;#&quot;&gt;Run scanner&lt;/a&gt;</source>
        <translation>¿Listo para empezar? &lt;a href=&quot;#&quot;&gt;Iniciar escáner&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>Scripts</name>
    <message>
        <location filename="../qml/quorvel/content/Scripts.js" line="27"/>
        <source>Game</source>
        <translation>Juego</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/Scripts.js" line="28"/>
        <source>Browser</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/Scripts.js" line="29"/>
        <source>Voice</source>
        <translation>Voz</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/Scripts.js" line="30"/>
        <source>Launcher</source>
        <translation>Launcher</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/Scripts.js" line="31"/>
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/Scripts.js" line="32"/>
        <source>Emulator</source>
        <translation>Emulador</translation>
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
        <translation>Autenticando tu acceso</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/Scripts.js" line="188"/>
        <source>Please wait or &lt;a href=&quot;%1&quot;&gt; proceed without auto-login &lt;/a&gt;</source>
        <translation>Espera o &lt;a href=&quot;%1&quot;&gt; continúa sin inicio de sesión automático &lt;/a&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/Scripts.js" line="339"/>
        <source>interface_order_%1</source>
        <translation>%1.º</translation>
    </message>
</context>
<context>
    <name>ServerCardComponent</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="98"/>
        <source>Something went wrong!</source>
        <translation>¡Algo ha salido mal!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="99"/>
        <source>Unable to add this server. Please try again or contact support.</source>
        <translation>No se ha podido añadir este servidor. Inténtalo de nuevo o contacta con soporte.</translation>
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
        <translation>Cargando...</translation>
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
        <translation>Ping</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="365"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="386"/>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="368"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="389"/>
        <source>Lowest</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="371"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="392"/>
        <source>Highest</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="374"/>
        <source>Packet Loss</source>
        <translation>Pérdida de paquetes</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="375"/>
        <source>Rate</source>
        <translation>Tasa</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="376"/>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="384"/>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="395"/>
        <source>Spikes</source>
        <translation>Picos</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="396"/>
        <source>Count</source>
        <translation>Cantidad</translation>
    </message>
</context>
<context>
    <name>ServerCardsRow</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardsRow.qml" line="181"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardsRow.qml" line="332"/>
        <source>Add Server</source>
        <translation>Añadir servidor</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardsRow.qml" line="208"/>
        <source>ICMP (Default)</source>
        <translation>ICMP (predeterminado)</translation>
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
        <translation>Introduce el host o la IP del servidor</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardsRow.qml" line="374"/>
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardsRow.qml" line="384"/>
        <source>Host already under monitoring.</source>
        <translation>Este host ya se está monitorizando.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardsRow.qml" line="398"/>
        <source>Try a different host or IP Address. &lt;a href=&quot;#&quot;&gt;Try again&lt;/a&gt;</source>
        <translation>Prueba con otro host o dirección IP. &lt;a href=&quot;#&quot;&gt;Reintentar&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ServersDropdown</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="30"/>
        <source>North America</source>
        <translation>Norteamérica</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="31"/>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="32"/>
        <source>Asia</source>
        <translation>Asia</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="33"/>
        <source>South America</source>
        <translation>Sudamérica</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="34"/>
        <source>Africa</source>
        <translation>África</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="35"/>
        <source>Oceania</source>
        <translation>Oceanía</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="80"/>
        <source>CUSTOM REGIONS</source>
        <translation>REGIONES PERSONALIZADAS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="81"/>
        <source>REGIONS</source>
        <translation>REGIONES</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="81"/>
        <source>SERVERS</source>
        <translation>SERVIDORES</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="120"/>
        <source>Update ping</source>
        <translation>Actualizar ping</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="125"/>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="212"/>
        <source>Search for a server</source>
        <translation>Buscar un servidor</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="214"/>
        <source>Search for a custom region</source>
        <translation>Buscar una región personalizada</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="214"/>
        <source>Search for a region</source>
        <translation>Buscar una región</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="360"/>
        <source>RESULTS</source>
        <translation>RESULTADOS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="389"/>
        <source>No results</source>
        <translation>Sin resultados</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="391"/>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>No hemos encontrado &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="393"/>
        <source>Not what you hoped for?</source>
        <translation>¿No es lo que esperabas?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="393"/>
        <source>Help Center</source>
        <translation>Centro de ayuda</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="549"/>
        <source>(Recommended)</source>
        <translation>(Recomendado)</translation>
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
        <translation>Programas</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/SideMenu.qml" line="37"/>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/SideMenu.qml" line="42"/>
        <source>Games</source>
        <translation>Juegos</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/SideMenu.qml" line="47"/>
        <source>Browser</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/SideMenu.qml" line="52"/>
        <source>Voice</source>
        <translation>Voz</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/SideMenu.qml" line="57"/>
        <source>Launcher</source>
        <translation>Launcher</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/SideMenu.qml" line="62"/>
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/SideMenu.qml" line="67"/>
        <source>Emulator</source>
        <translation>Emulador</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Sidebar.qml" line="34"/>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Sidebar.qml" line="43"/>
        <source>Connections</source>
        <translation>Conexiones</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Sidebar.qml" line="52"/>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Sidebar.qml" line="61"/>
        <source>Community servers</source>
        <translation>Servidores de la comunidad</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Sidebar.qml" line="71"/>
        <source>Network Analyzer</source>
        <translation>Analizador de red</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Sidebar.qml" line="80"/>
        <source>PC Boost</source>
        <translation>Boost de PC</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Sidebar.qml" line="90"/>
        <location filename="../qml/quorvel/content/views/Shared/SidebarModelDelegate.qml" line="32"/>
        <source>Multi internet</source>
        <translation>Multi Internet</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Sidebar.qml" line="99"/>
        <source>Traffic Shaper</source>
        <translation>Gestor de tráfico</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Sidebar.qml" line="109"/>
        <source>General Settings</source>
        <translation>Ajustes generales</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Sidebar.qml" line="119"/>
        <source>Help Center</source>
        <translation>Centro de ayuda</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Sidebar.qml" line="275"/>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
</context>
<context>
    <name>StackRightOnboarding</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/StackRightOnboarding.qml" line="15"/>
        <source>See how &lt;font color=&apos;#EBECED&apos;&gt; your connection &lt;/font&gt; performs &lt;font color=&apos;#EBECED&apos;&gt;without Quorvel.&lt;/font&gt;</source>
        <translation>Descubre cómo rinde &lt;font color=&apos;#EBECED&apos;&gt; tu conexión &lt;/font&gt; &lt;font color=&apos;#EBECED&apos;&gt;sin Quorvel.&lt;/font&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/StackRightOnboarding.qml" line="16"/>
        <source>Move forward to &lt;font color=&apos;#EBECED&apos;&gt;discover &lt;/font&gt; the issues &lt;font color=&apos;#EBECED&apos;&gt;we can help you &lt;/font&gt; identify with our &lt;font color=&apos;#EBECED&apos;&gt;three powerful tools &lt;/font&gt; for &lt;font color=&apos;#EBECED&apos;&gt;free.&lt;/font&gt;</source>
        <translation>Avanza para &lt;font color=&apos;#EBECED&apos;&gt;descubrir &lt;/font&gt; los problemas que &lt;font color=&apos;#EBECED&apos;&gt;podemos ayudarte &lt;/font&gt; a identificar con nuestras &lt;font color=&apos;#EBECED&apos;&gt;tres potentes herramientas &lt;/font&gt; &lt;font color=&apos;#EBECED&apos;&gt;gratis.&lt;/font&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/StackRightOnboarding.qml" line="19"/>
        <source>Not sure what&apos;s &lt;font color=&apos;#EBECED&apos;&gt;slowing down&lt;/font&gt; your &lt;font color=&apos;#EBECED&apos;&gt;internet?&lt;/font&gt;</source>
        <translation>¿No sabes qué está &lt;font color=&apos;#EBECED&apos;&gt;ralentizando&lt;/font&gt; tu &lt;font color=&apos;#EBECED&apos;&gt;internet?&lt;/font&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/StackRightOnboarding.qml" line="20"/>
        <source>Lost in &lt;font color=&apos;#EBECED&apos;&gt;technical details &lt;/font&gt;trying to &lt;font color=&apos;#EBECED&apos;&gt;understand your connection&lt;/font&gt;?</source>
        <translation>¿Perdido en &lt;font color=&apos;#EBECED&apos;&gt;detalles técnicos &lt;/font&gt;intentando &lt;font color=&apos;#EBECED&apos;&gt;entender tu conexión&lt;/font&gt;?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/StackRightOnboarding.qml" line="23"/>
        <source>Can your &lt;font color=&apos;#EBECED&apos;&gt;internet &lt;/font&gt; plan &lt;font color=&apos;#EBECED&apos;&gt;keep up with your&#xa0;gaming &lt;/font&gt;?</source>
        <translation>¿Tu tarifa de &lt;font color=&apos;#EBECED&apos;&gt;internet &lt;/font&gt; &lt;font color=&apos;#EBECED&apos;&gt;está a la altura de tus partidas &lt;/font&gt;?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/StackRightOnboarding.qml" line="24"/>
        <source>Not sure &lt;font color=&apos;#EBECED&apos;&gt;what affects &lt;/font&gt; your connection &lt;font color=&apos;#EBECED&apos;&gt; in different&#xa0;activities&lt;/font&gt;?</source>
        <translation>¿No sabes &lt;font color=&apos;#EBECED&apos;&gt;qué afecta &lt;/font&gt; a tu conexión &lt;font color=&apos;#EBECED&apos;&gt; en distintas actividades&lt;/font&gt;?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/StackRightOnboarding.qml" line="27"/>
        <source>Tired of &lt;font color=&apos;#EBECED&apos;&gt;joining servers &lt;/font&gt; only &lt;font color=&apos;#EBECED&apos;&gt;to find the ping high later &lt;/font&gt;?</source>
        <translation>¿Cansado de &lt;font color=&apos;#EBECED&apos;&gt;entrar en servidores &lt;/font&gt; solo &lt;font color=&apos;#EBECED&apos;&gt;para descubrir después que el ping es alto &lt;/font&gt;?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/StackRightOnboarding.qml" line="28"/>
        <source>Trying &lt;font color=&apos;#EBECED&apos;&gt;multiple servers &lt;/font&gt; just to find the &lt;font color=&apos;#EBECED&apos;&gt;best ping &lt;/font&gt;?</source>
        <translation>¿Probando &lt;font color=&apos;#EBECED&apos;&gt;varios servidores &lt;/font&gt; solo para encontrar el &lt;font color=&apos;#EBECED&apos;&gt;mejor ping &lt;/font&gt;?</translation>
    </message>
</context>
<context>
    <name>StatusTag</name>
    <message>
        <location filename="../qml/quorvel/content/components/StatusTag/StatusTag.qml" line="24"/>
        <source>Optimized</source>
        <translation>Optimizada</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/StatusTag/StatusTag.qml" line="24"/>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/StatusTag/StatusTag.qml" line="24"/>
        <source>Unavailable</source>
        <translation>No disponible</translation>
    </message>
</context>
<context>
    <name>SystemTweaksTab</name>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="38"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="121"/>
        <source>Attention — Before you enable High Performance</source>
        <translation>Atención: antes de activar Alto rendimiento</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="39"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="125"/>
        <source>Yes, enable High Performance</source>
        <translation>Sí, activar Alto rendimiento</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="40"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="122"/>
        <source>This mode applies multiple system tweaks. It will restart your network, disable the in-game overlay, and require a PC restart to finish applying all changes.</source>
        <translation>Este modo aplica varios ajustes del sistema. Reiniciará tu red, desactivará el overlay en el juego y necesitará reiniciar el PC para terminar de aplicar todos los cambios.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="41"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="49"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="123"/>
        <source>Do you want to continue?</source>
        <translation>¿Quieres continuar?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="46"/>
        <source>Overlay conflict</source>
        <translation>Conflicto con el overlay</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="47"/>
        <source>Continue anyway</source>
        <translation>Continuar de todos modos</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="48"/>
        <source>The &quot;in-game overlay&quot; is currently active. Enabling this feature will turn it off.</source>
        <translation>El &quot;overlay en el juego&quot; está activo. Si activas esta función, se desactivará.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="124"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TasksTable</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/TasksTable.qml" line="35"/>
        <source>Process</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/TasksTable.qml" line="35"/>
        <source>Detected</source>
        <translation>Detectado</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/TasksTable.qml" line="35"/>
        <source>Packets Sent</source>
        <translation>Paquetes enviados</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/TasksTable.qml" line="35"/>
        <source>Packets Received</source>
        <translation>Paquetes recibidos</translation>
    </message>
</context>
<context>
    <name>ToggleSwitch</name>
    <message>
        <location filename="../qml/quorvel/content/components/ToggleSwitch/ToggleSwitch.qml" line="122"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TrafficShaper</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml" line="72"/>
        <source>Set your bandwidth first</source>
        <translation>Primero establece tu ancho de banda</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml" line="75"/>
        <source>Priority changed!</source>
        <translation>¡Prioridad cambiada!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml" line="75"/>
        <source>Your preferences have been saved.</source>
        <translation>Tus preferencias se han guardado.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml" line="81"/>
        <source>Traffic shaper</source>
        <translation>Gestor de tráfico</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml" line="192"/>
        <source>Reset priorities to default</source>
        <translation>Restablecer prioridades predeterminadas</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml" line="193"/>
        <source>This will reset the priorities of all applications to the default (secondary priority). Your settings in &apos;my priorities&apos; will be removed.</source>
        <translation>Se restablecerán las prioridades de todas las aplicaciones a la predeterminada (prioridad secundaria). Se eliminarán tus ajustes de &apos;Mis prioridades&apos;.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml" line="194"/>
        <source>Do you want to continue?</source>
        <translation>¿Quieres continuar?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml" line="195"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml" line="196"/>
        <source>Yes, reset</source>
        <translation>Sí, restablecer</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml" line="204"/>
        <source>Priorities reset to default!</source>
        <translation>¡Prioridades restablecidas!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml" line="204"/>
        <source>Your preferences have been removed.</source>
        <translation>Tus preferencias se han eliminado.</translation>
    </message>
</context>
<context>
    <name>TrafficShaperHeader</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperHeader.qml" line="36"/>
        <source>Limits speed for connections outside Quorvel</source>
        <translation>Limita la velocidad de las conexiones fuera de Quorvel</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperHeader.qml" line="81"/>
        <source>Turn off</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperHeader.qml" line="115"/>
        <source>Smart Mode</source>
        <translation>Modo inteligente</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperHeader.qml" line="124"/>
        <source>Smart mode enabled!</source>
        <translation>¡Modo inteligente activado!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperHeader.qml" line="125"/>
        <source>Traffic will now dynamically adjust based on your bandwidth conditions.</source>
        <translation>Ahora el tráfico se ajustará de forma dinámica según el estado de tu ancho de banda.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperHeader.qml" line="127"/>
        <source>Smart mode disabled!</source>
        <translation>¡Modo inteligente desactivado!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperHeader.qml" line="128"/>
        <source>Traffic will no longer dynamically adjust based on your bandwidth conditions.</source>
        <translation>El tráfico ya no se ajustará de forma dinámica según el estado de tu ancho de banda.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperHeader.qml" line="148"/>
        <source>Dynamically limits traffic based on your bandwidth usage, activating only when the proxy is slow.</source>
        <translation>Limita el tráfico de forma dinámica según el uso de tu ancho de banda y solo se activa cuando el proxy va lento.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperHeader.qml" line="186"/>
        <source>Reset priorities</source>
        <translation>Restablecer prioridades</translation>
    </message>
</context>
<context>
    <name>TrafficShaperInitialState</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperInitialState.qml" line="25"/>
        <source>Traffic Shaper is not compatible with the “Dr.Web” software.</source>
        <translation>El Gestor de tráfico no es compatible con el software “Dr.Web”.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperInitialState.qml" line="26"/>
        <source>To use this feature, you need to uninstall Dr.Web from your computer.&lt;br&gt; After removing it, restart your PC to use the Traffic Shaper.</source>
        <translation>Para usar esta función, tienes que desinstalar Dr.Web de tu ordenador.&lt;br&gt; Después de quitarlo, reinicia el PC para usar el Gestor de tráfico.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperInitialState.qml" line="29"/>
        <source>Traffic Shaper is not supported in NDIS mode</source>
        <translation>El Gestor de tráfico no es compatible con el modo NDIS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperInitialState.qml" line="30"/>
        <source>Switch to WFP mode in &lt;a href=&quot;settings&quot;&gt;Packets redirection method&lt;/a&gt; in General Settings to use Traffic Shaper.</source>
        <translation>Cambia al modo WFP en &lt;a href=&quot;settings&quot;&gt;Método de redirección de paquetes&lt;/a&gt;, en Ajustes generales, para usar el Gestor de tráfico.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperInitialState.qml" line="33"/>
        <source>Traffic Shaper cannot shape traffic now</source>
        <translation>El gestor de tráfico no puede gestionar el tráfico ahora</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperInitialState.qml" line="37"/>
        <source>Click to turn on Traffic Shaper</source>
        <translation>Haz clic para activar el Gestor de tráfico</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperInitialState.qml" line="38"/>
        <source>Reduce congestion and improve stability.</source>
        <translation>Reduce la congestión y mejora la estabilidad.</translation>
    </message>
</context>
<context>
    <name>TrayNotificationTimer</name>
    <message>
        <location filename="../qml/quorvel/content/TrayNotificationTimer.qml" line="19"/>
        <source>There is a new message for you</source>
        <translation>Tienes un mensaje nuevo</translation>
    </message>
    <message numerus="yes">
        <location filename="../qml/quorvel/content/TrayNotificationTimer.qml" line="19"/>
        <source>%n new message(s)</source>
        <translation>
            <numerusform>%n mensaje nuevo</numerusform>
            <numerusform>%n mensajes nuevos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TweakCard</name>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCard.qml" line="160"/>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCard.qml" line="206"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCard.qml" line="269"/>
        <source>Not recommended if...</source>
        <translation>No recomendado si...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCard.qml" line="257"/>
        <source>Feature unavailable</source>
        <translation>Función no disponible</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCard.qml" line="258"/>
        <source>You will need to restart your computer</source>
        <translation>Tendrás que reiniciar el ordenador</translation>
    </message>
</context>
<context>
    <name>TweakCatalogue</name>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="15"/>
        <source>Reduce input lag</source>
        <translation>Reducir el input lag</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="16"/>
        <source>Reduces the steps that delay the image from appearing on screen, improving the overall sense of smoothness and control.</source>
        <translation>Reduce los pasos que retrasan la aparición de la imagen en pantalla y mejora la sensación general de fluidez y control.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="17"/>
        <source>If you notice any negative impact, we recommend turning it off. This feature is in Beta and may behave differently depending on your setup.</source>
        <translation>Si notas algún efecto negativo, te recomendamos desactivarlo. Esta función está en beta y puede comportarse de forma distinta según tu equipo.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="26"/>
        <source>Reduce keyboard input time</source>
        <translation>Reducir el tiempo de respuesta del teclado</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="27"/>
        <source>Decreases the key repeat interval through operating system settings.</source>
        <translation>Reduce el intervalo de repetición de teclas mediante los ajustes del sistema operativo.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="28"/>
        <source>If you notice any negative impact, like the game acting as if you were pressing the same key twice, we recommend turning it off.</source>
        <translation>Si notas algún efecto negativo, como que el juego actúe como si pulsaras la misma tecla dos veces, te recomendamos desactivarlo.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="37"/>
        <source>Turn off Windows performance counters</source>
        <translation>Desactivar los contadores de rendimiento de Windows</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="38"/>
        <source>Disable Windows monitoring to free up CPU resources and improve game performance.</source>
        <translation>Desactiva la monitorización de Windows para liberar recursos de CPU y mejorar el rendimiento en los juegos.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="39"/>
        <source>If you like seeing detailed system performance statistics while gaming or frequently adjusting your PC&apos;s performance, you might prefer to keep monitoring enabled.</source>
        <translation>Si te gusta ver estadísticas detalladas del rendimiento del sistema mientras juegas o ajustas a menudo el rendimiento de tu PC, quizá prefieras mantener la monitorización activada.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="48"/>
        <source>Maximum performance for games</source>
        <translation>Máximo rendimiento para juegos</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="49"/>
        <source>Prioritizes processing for the game, minimizing the impact of other programs.</source>
        <translation>Prioriza el procesamiento del juego y minimiza el impacto de otros programas.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="50"/>
        <source>If you already have a beast of a machine that runs everything on ultra, you might not even notice a difference. But who said you want to save energy, right?</source>
        <translation>Si ya tienes un pepino de equipo que lo mueve todo en ultra, puede que ni notes la diferencia. Pero ¿quién ha dicho que quieras ahorrar energía?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="59"/>
        <source>Minimum priority for background processes</source>
        <translation>Prioridad mínima para procesos en segundo plano</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="60"/>
        <source>Lowers your own background programs&apos; priority for the game. System services are left alone.</source>
        <translation>Reduce la prioridad de tus propios programas en segundo plano en favor del juego. Los servicios del sistema no se tocan.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="61"/>
        <source>If you often use heavy programs alongside the game (such as recording or streaming), enabling minimum priority may impact the performance of those other tasks.</source>
        <translation>Si sueles usar programas pesados a la vez que juegas (como grabar o hacer streaming), activar la prioridad mínima puede afectar al rendimiento de esas otras tareas.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="70"/>
        <source>Turn off Network power-saving</source>
        <translation>Desactivar el ahorro de energía de la red</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="71"/>
        <source>Disables Network power-saving features to improve connection stability.</source>
        <translation>Desactiva las funciones de ahorro de energía de la red para mejorar la estabilidad de la conexión.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="72"/>
        <source>If you&apos;re just browsing the web or watching streams, saving a bit of energy might be a good idea. But if your mission is to win, energy-saving mode could get in the way.</source>
        <translation>Si solo navegas por la web o ves streams, ahorrar un poco de energía puede ser buena idea. Pero si tu misión es ganar, el modo de ahorro de energía podría estorbarte.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="81"/>
        <source>Turn off Game Bar background recordings</source>
        <translation>Desactivar las grabaciones en segundo plano de la Game Bar</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="82"/>
        <source>Disables automatic recordings and captures to free up resources and improve FPS.</source>
        <translation>Desactiva las grabaciones y capturas automáticas para liberar recursos y mejorar los FPS.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="83"/>
        <source>If you enjoy automatically capturing your best plays and don&apos;t want to miss any epic clips, you might prefer to keep this feature enabled.</source>
        <translation>Si te gusta capturar automáticamente tus mejores jugadas y no quieres perderte ningún clip épico, quizá prefieras mantener esta función activada.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="92"/>
        <source>Keep all cores active</source>
        <translation>Mantener todos los núcleos activos</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="93"/>
        <source>Keeps all CPU cores active to ensure maximum performance.</source>
        <translation>Mantiene activos todos los núcleos de la CPU para garantizar el máximo rendimiento.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="94"/>
        <source>If your goal is to save energy and you&apos;re playing something less demanding, you might not need all cores active all the time.</source>
        <translation>Si tu objetivo es ahorrar energía y juegas a algo menos exigente, puede que no necesites todos los núcleos activos todo el tiempo.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="103"/>
        <source>Turn off NTFS Last Access Time stamp</source>
        <translation>Desactivar la marca de último acceso de NTFS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="104"/>
        <source>Disables recent files logging to improve disk performance.</source>
        <translation>Desactiva el registro de archivos recientes para mejorar el rendimiento del disco.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="105"/>
        <source>If you use your PC for work with many files and need the access history for organization or backup, it&apos;s better to keep this enabled.</source>
        <translation>Si usas tu PC para trabajar con muchos archivos y necesitas el historial de accesos para organizarte o hacer copias de seguridad, es mejor mantenerlo activado.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="114"/>
        <source>Turn off SuperFetch</source>
        <translation>Desactivar SuperFetch</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="115"/>
        <source>Disable SuperFetch to free up more RAM for the game.</source>
        <translation>Desactiva SuperFetch para liberar más RAM para el juego.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="116"/>
        <source>If you frequently switch quickly between multiple programs and games, disabling this feature may cause them to load more slowly when not in use.</source>
        <translation>Si cambias a menudo y rápidamente entre varios programas y juegos, desactivar esta función puede hacer que tarden más en cargar cuando no estén en uso.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="125"/>
        <source>Turn off Windows file indexing</source>
        <translation>Desactivar la indexación de archivos de Windows</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="126"/>
        <source>Disable Windows file indexing, freeing up the disk for other activities.</source>
        <translation>Desactiva la indexación de archivos de Windows y libera el disco para otras tareas.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="127"/>
        <source>If you frequently use quick search to find files on your PC and rely on it for work or productivity, you might prefer to keep indexing enabled.</source>
        <translation>Si usas a menudo la búsqueda rápida para encontrar archivos en tu PC y dependes de ella para trabajar, quizá prefieras mantener la indexación activada.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="136"/>
        <source>Ultimate performance mode</source>
        <translation>Modo de máximo rendimiento</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="137"/>
        <source>Enable Ultimate performance power plan.</source>
        <translation>Activa el plan de energía Máximo rendimiento.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="138"/>
        <source>If you&apos;re using a laptop unplugged or need to reduce energy consumption, this feature may significantly increase power usage, affecting battery life.</source>
        <translation>Si usas un portátil sin enchufar o necesitas reducir el consumo, esta función puede aumentar mucho el consumo de energía y afectar a la autonomía de la batería.</translation>
    </message>
</context>
<context>
    <name>WarningRoute</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/WarningRoute.qml" line="38"/>
        <source>We don&apos;t recommend using only one route unless you have limited bandwidth. &lt;b&gt; Your game experience may suffer &lt;/b&gt;</source>
        <translation>No recomendamos usar una sola ruta a menos que tengas un ancho de banda limitado. &lt;b&gt; Tu experiencia de juego puede verse afectada &lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>WindowMessages</name>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="160"/>
        <source>Restart your computer to apply the changes.</source>
        <translation>Reinicia el ordenador para aplicar los cambios.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="160"/>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="161"/>
        <source>Some system tweaks require a restart to take effect.</source>
        <translation>Algunos ajustes del sistema necesitan reiniciar para aplicarse.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="181"/>
        <source>No internet connection detected.</source>
        <translation>No se ha detectado conexión a internet.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="181"/>
        <source>Help center</source>
        <translation>Centro de ayuda</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="182"/>
        <source>Check your connection or contact your internet provider. If your internet is working, please reach out to our support team.</source>
        <translation>Comprueba tu conexión o contacta con tu proveedor de internet. Si tu internet funciona, ponte en contacto con nuestro equipo de soporte.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="192"/>
        <source>Multi Internet needs attention — inactive status.</source>
        <translation>Multi Internet requiere atención: estado inactivo.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="193"/>
        <source>The %1 interface disconnected; only %2 active interface remains. 

Open Multi Internet to check.</source>
        <translation>La interfaz %1 se ha desconectado; interfaces activas restantes: %2. 

Abre Multi Internet para comprobarlo.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="196"/>
        <source>The %1 interface disconnected; only %2 active interface remains. </source>
        <translation>La interfaz %1 se ha desconectado; interfaces activas restantes: %2. </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="197"/>
        <source>&lt;a href=&quot;mi&quot;&gt;Open Multi Internet&lt;/a&gt; to check.</source>
        <translation>&lt;a href=&quot;mi&quot;&gt;Abre Multi Internet&lt;/a&gt; para comprobarlo.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="207"/>
        <source>Game requested!</source>
        <translation>¡Juego solicitado!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="207"/>
        <source>We&apos;ll take a look at your request soon.</source>
        <translation>Revisaremos tu solicitud pronto.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="209"/>
        <source>Request limit reached</source>
        <translation>Límite de solicitudes alcanzado</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="209"/>
        <source>You&apos;ve hit the limit. Try again in 24 hours.</source>
        <translation>Has alcanzado el límite. Inténtalo de nuevo dentro de 24 horas.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="211"/>
        <source>Something went wrong!</source>
        <translation>¡Algo ha salido mal!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="212"/>
        <source>Unable to send the request. Please try again or contact support.</source>
        <translation>No se ha podido enviar la solicitud. Inténtalo de nuevo o contacta con soporte.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="260"/>
        <source>Could not discover network by using all available methods</source>
        <translation>No se ha podido descubrir la red con ninguno de los métodos disponibles</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="261"/>
        <source>Get in touch</source>
        <translation>Contactar</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="261"/>
        <source>Quorvel may work improperly. Please contact the support.</source>
        <translation>Puede que Quorvel no funcione correctamente. Contacta con soporte.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../app/startup.cpp" line="113"/>
        <source>Verify proxy rule file</source>
        <translation>Verificar el archivo de reglas del proxy</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>a file size limit</source>
        <translation>un límite de tamaño de archivo</translation>
    </message>
    <message>
        <source>an address space limit</source>
        <translation>un límite de espacio de direcciones</translation>
    </message>
    <message>
        <source>a data size limit</source>
        <translation>un límite de tamaño de datos</translation>
    </message>
    <message>
        <source>a stack size limit</source>
        <translation>un límite de tamaño de pila</translation>
    </message>
    <message>
        <source>an open files limit</source>
        <translation>un límite de archivos abiertos</translation>
    </message>
    <message>
        <source>a processes limit</source>
        <translation>un límite de procesos</translation>
    </message>
    <message>
        <source>a processor time limit</source>
        <translation>un límite de tiempo de procesador</translation>
    </message>
    <message>
        <source>the capture helper&apos;s systemd unit gives it %1 of %2, below the %3 it needs to record and undo its changes: raise it in the unit</source>
        <translation>la unidad de systemd del asistente de captura le da %1 de %2, por debajo de los %3 que necesita para registrar y deshacer sus cambios: auméntelo en la unidad</translation>
    </message>
    <message>
        <source>the capture helper was started with %1 of %2, below the %3 it needs to record and undo its changes: start the capture helper without that limit</source>
        <translation>el asistente de captura se inició con %1 de %2, por debajo de los %3 que necesita para registrar y deshacer sus cambios: inicie el asistente de captura sin ese límite</translation>
    </message>
    <message>
        <source>the capture helper cannot give its record folder %1 to %2</source>
        <translation>el asistente de captura no puede entregar su carpeta de registros %1 a %2</translation>
    </message>
    <message>
        <source>the capture helper cannot read its capabilities: %1</source>
        <translation>el asistente de captura no puede leer sus capacidades: %1</translation>
    </message>
    <message>
        <source>the capture helper listens only in a folder that is root&apos;s and that nobody else may write to, and %1 is not</source>
        <translation>el asistente de captura solo escucha en una carpeta que sea de root y en la que nadie más pueda escribir, y %1 no lo es</translation>
    </message>
    <message>
        <source>the capture helper serves the network namespace %1 only, and this program&apos;s socket was made in another one</source>
        <translation>el asistente de captura solo atiende el espacio de nombres de red %1, y el socket de este programa se creó en otro</translation>
    </message>
    <message>
        <location filename="../../platform/cpu_latency_hold.cpp" line="23"/>
        <source>this kernel offers no CPU latency request</source>
        <translation>este kernel no ofrece la solicitud de latencia de CPU</translation>
    </message>
    <message>
        <location filename="../../platform/cpu_latency_hold.cpp" line="26"/>
        <source>keeping the processors awake needs write access to the CPU latency device (root)</source>
        <translation>mantener los procesadores activos requiere acceso de escritura al dispositivo de latencia de CPU (root)</translation>
    </message>
    <message>
        <location filename="../../platform/energy_efficient_ethernet.cpp" line="71"/>
        <source>switching Energy-Efficient Ethernet needs the CAP_NET_ADMIN capability</source>
        <translation>cambiar Energy-Efficient Ethernet requiere la capacidad CAP_NET_ADMIN</translation>
    </message>
    <message>
        <location filename="../../platform/keyboard_repeat.cpp" line="118"/>
        <source>under Wayland the compositor sets the keyboard&apos;s repeat: quick keys need an X11 session</source>
        <translation>en Wayland el compositor fija la repetición del teclado: las teclas rápidas necesitan una sesión X11</translation>
    </message>
    <message>
        <location filename="../../platform/keyboard_repeat.cpp" line="124"/>
        <source>quick keys need an X11 display</source>
        <translation>las teclas rápidas necesitan una pantalla X11</translation>
    </message>
    <message>
        <location filename="../../platform/keyboard_repeat.cpp" line="128"/>
        <source>the X11 display has no keyboard extension (XKB)</source>
        <translation>la pantalla X11 no tiene la extensión de teclado (XKB)</translation>
    </message>
    <message>
        <location filename="../../platform/timer_slack.cpp" line="29"/>
        <source>this kernel does not let a program set another one&apos;s timer slack</source>
        <translation>este kernel no permite que un programa fije la holgura del temporizador de otro</translation>
    </message>
    <message>
        <location filename="../../platform/timer_slack.cpp" line="33"/>
        <source>setting a game&apos;s timer slack needs the CAP_SYS_NICE capability</source>
        <translation>fijar la holgura del temporizador de un juego requiere la capacidad CAP_SYS_NICE</translation>
    </message>
    <message>
        <location filename="../../platform/windows_tweaks.cpp" line="16"/>
        <source>not available on Linux</source>
        <translation>no disponible en Linux</translation>
    </message>
    <message>
        <location filename="../../platform/capture_backends.cpp" line="47"/>
        <source>/dev/net/tun does not open for this user: %1</source>
        <translation>/dev/net/tun no se abre para este usuario: %1</translation>
    </message>
    <message>
        <location filename="../../platform/command_runner.cpp" line="63"/>
        <source>refused to run a command without an absolute path: %1</source>
        <translation>no se ejecuta un comando sin ruta absoluta: %1</translation>
    </message>
    <message>
        <location filename="../../platform/command_runner.cpp" line="98"/>
        <source>%1: no end within %2 ms</source>
        <translation>%1: no terminó en %2 ms</translation>
    </message>
    <message>
        <location filename="../../platform/command_runner.cpp" line="101"/>
        <source>exit status %1</source>
        <translation>código de salida %1</translation>
    </message>
    <message>
        <location filename="../../platform/command_runner.cpp" line="103"/>
        <location filename="../../platform/termination_signals.cpp" line="118"/>
        <source>signal %1</source>
        <translation>señal %1</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="48"/>
        <source>The key folder &apos;%1&apos; belongs to another user</source>
        <translation>La carpeta de claves «%1» pertenece a otro usuario</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="49"/>
        <source>The key file &apos;%1&apos; belongs to another user</source>
        <translation>El archivo de clave «%1» pertenece a otro usuario</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="53"/>
        <source>The key folder &apos;%1&apos; is open to other users</source>
        <translation>La carpeta de claves «%1» está abierta a otros usuarios</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="54"/>
        <source>The key file &apos;%1&apos; is open to other users</source>
        <translation>El archivo de clave «%1» está abierto a otros usuarios</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="63"/>
        <location filename="../../platform/data_protector.cpp" line="76"/>
        <source>Cannot inspect the key folder &apos;%1&apos;: %2</source>
        <translation>No se puede examinar la carpeta de claves «%1»: %2</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="72"/>
        <source>Cannot create the key folder &apos;%1&apos;: %2</source>
        <translation>No se puede crear la carpeta de claves «%1»: %2</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="81"/>
        <source>The key folder &apos;%1&apos; is not a folder</source>
        <translation>La carpeta de claves «%1» no es una carpeta</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="106"/>
        <source>Cannot make a random key</source>
        <translation>No se puede generar una clave aleatoria</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="115"/>
        <source>Cannot create the key file &apos;%1&apos;: %2</source>
        <translation>No se puede crear el archivo de clave «%1»: %2</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="125"/>
        <source>Cannot write the key file &apos;%1&apos;: %2</source>
        <translation>No se puede escribir el archivo de clave «%1»: %2</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="134"/>
        <source>Cannot put the key file in place &apos;%1&apos;: %2</source>
        <translation>No se puede colocar el archivo de clave en su sitio «%1»: %2</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="181"/>
        <source>Cannot open the key file &apos;%1&apos;: %2</source>
        <translation>No se puede abrir el archivo de clave «%1»: %2</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="185"/>
        <source>Cannot inspect the key file &apos;%1&apos;: %2</source>
        <translation>No se puede examinar el archivo de clave «%1»: %2</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="189"/>
        <source>The key file &apos;%1&apos; is not a key</source>
        <translation>El archivo de clave «%1» no es una clave</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="194"/>
        <source>Cannot read the key file &apos;%1&apos;: %2</source>
        <translation>No se puede leer el archivo de clave «%1»: %2</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="204"/>
        <source>Cannot make a random nonce</source>
        <translation>No se puede generar un nonce aleatorio</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="232"/>
        <source>Cannot encrypt the data</source>
        <translation>No se pueden cifrar los datos</translation>
    </message>
    <message>
        <location filename="../../platform/debian_package.cpp" line="178"/>
        <source>dpkg-deb gave no Package and Version fields</source>
        <translation>dpkg-deb no dio los campos Package y Version</translation>
    </message>
    <message>
        <location filename="../../platform/executable_icon_source.cpp" line="14"/>
        <source>The file does not exist</source>
        <translation>El archivo no existe</translation>
    </message>
    <message>
        <location filename="../../platform/executable_icon_source.cpp" line="22"/>
        <source>The desktop has no icon for this type of file</source>
        <translation>El escritorio no tiene icono para este tipo de archivo</translation>
    </message>
    <message>
        <location filename="../../platform/firewall.cpp" line="9"/>
        <source>Firewall rule &quot;%1&quot; for %2 has no effect on this platform</source>
        <translation>La regla de cortafuegos &quot;%1&quot; para %2 no tiene efecto en esta plataforma</translation>
    </message>
    <message>
        <location filename="../../platform/firewall.cpp" line="14"/>
        <source>Firewall rule &quot;%1&quot; is not removed: firewall rules have no effect on this platform</source>
        <translation>La regla de cortafuegos &quot;%1&quot; no se elimina: las reglas de cortafuegos no tienen efecto en esta plataforma</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_machine_settings.cpp" line="100"/>
        <source>no interface %1 in the capture helper&apos;s network namespace</source>
        <translation>no hay ninguna interfaz %1 en el espacio de nombres de red del asistente de captura</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_machine_settings.cpp" line="110"/>
        <location filename="../../helper/capture_helper_machine_settings.cpp" line="289"/>
        <location filename="../../platform/interface_metrics.cpp" line="142"/>
        <location filename="../../platform/interface_metrics.cpp" line="160"/>
        <source>reading the default routes failed: %1 (%2)</source>
        <translation>falló la lectura de las rutas predeterminadas: %1 (%2)</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_machine_settings.cpp" line="130"/>
        <source>the default routes of interface %1: %2</source>
        <translation>las rutas predeterminadas de la interfaz %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_machine_settings.cpp" line="188"/>
        <source>no interface &quot;%1&quot; in the capture helper&apos;s network namespace</source>
        <translation>no hay ninguna interfaz «%1» en el espacio de nombres de red del asistente de captura</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_machine_settings.cpp" line="194"/>
        <location filename="../../helper/capture_helper_machine_settings.cpp" line="201"/>
        <source>Energy-Efficient Ethernet of %1: %2</source>
        <translation>Energy-Efficient Ethernet de %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_machine_settings.cpp" line="216"/>
        <source>switching Energy-Efficient Ethernet of %1: %2</source>
        <translation>al cambiar Energy-Efficient Ethernet de %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_machine_settings.cpp" line="321"/>
        <location filename="../../helper/helper_record_tools.cpp" line="166"/>
        <source>restoring Energy-Efficient Ethernet of %1: %2</source>
        <translation>al restaurar Energy-Efficient Ethernet de %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_machine_settings.cpp" line="340"/>
        <source>this capture helper changes no machine-wide setting</source>
        <translation>este asistente de captura no cambia ningún ajuste del equipo</translation>
    </message>
    <message>
        <location filename="../../platform/interface_metrics.cpp" line="178"/>
        <source>the default route through %1 uses a nexthop object, which a new metric would lose: it is left as it is</source>
        <translation>la ruta predeterminada por %1 usa un objeto nexthop, que una nueva métrica perdería: se deja como está</translation>
    </message>
    <message>
        <location filename="../../platform/interface_metrics.cpp" line="185"/>
        <source>the default route through %1 expires (learned from a router&apos;s advertisements), which a new metric would lose: it is left as it is</source>
        <translation>la ruta predeterminada por %1 caduca (aprendida de los anuncios de un router), lo que una nueva métrica perdería: se deja como está</translation>
    </message>
    <message>
        <location filename="../../platform/interface_metrics.cpp" line="203"/>
        <source>adding the route failed: %1 (%2)</source>
        <translation>falló al añadir la ruta: %1 (%2)</translation>
    </message>
    <message>
        <location filename="../../platform/interface_metrics.cpp" line="209"/>
        <source>removing the old route failed: %1 (%2)</source>
        <translation>falló al quitar la ruta antigua: %1 (%2)</translation>
    </message>
    <message>
        <location filename="../../platform/network_interface_list.cpp" line="269"/>
        <source>the address dump failed: %1</source>
        <translation>falló la lectura de las direcciones: %1</translation>
    </message>
    <message>
        <location filename="../../platform/output_file.cpp" line="29"/>
        <source>it is a symbolic link</source>
        <translation>es un enlace simbólico</translation>
    </message>
    <message>
        <location filename="../../platform/output_file.cpp" line="30"/>
        <location filename="../../platform/output_file.cpp" line="39"/>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <location filename="../../platform/output_file.cpp" line="42"/>
        <source>it belongs to another user</source>
        <translation>pertenece a otro usuario</translation>
    </message>
    <message>
        <location filename="../../platform/owner_lock.cpp" line="192"/>
        <source>held by user %1 (uid %2), pid %3</source>
        <translation>en manos del usuario %1 (uid %2), pid %3</translation>
    </message>
    <message>
        <location filename="../../platform/owner_lock.cpp" line="195"/>
        <source>held by uid %1, pid %2</source>
        <translation>en manos de uid %1, pid %2</translation>
    </message>
    <message>
        <location filename="../../platform/owner_lock.cpp" line="211"/>
        <source>the owner lock&apos;s name is too long</source>
        <translation>el nombre del bloqueo de propietario es demasiado largo</translation>
    </message>
    <message>
        <location filename="../../platform/owner_lock.cpp" line="229"/>
        <source>taking the owner lock needs the CAP_NET_ADMIN capability</source>
        <translation>tomar el bloqueo de propietario requiere la capacidad CAP_NET_ADMIN</translation>
    </message>
    <message>
        <location filename="../../platform/owner_lock.cpp" line="232"/>
        <source>another instance holds it</source>
        <translation>otra instancia lo tiene</translation>
    </message>
    <message>
        <location filename="../../platform/package_signature.cpp" line="40"/>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <location filename="../../platform/package_signature.cpp" line="105"/>
        <source>the signature is not an Ed25519 signature</source>
        <translation>la firma no es una firma Ed25519</translation>
    </message>
    <message>
        <location filename="../../platform/package_signature.cpp" line="110"/>
        <source>the publisher&apos;s key is not a PEM public key</source>
        <translation>la clave del editor no es una clave pública PEM</translation>
    </message>
    <message>
        <location filename="../../platform/package_signature.cpp" line="113"/>
        <source>the publisher&apos;s key is not an Ed25519 key</source>
        <translation>la clave del editor no es una clave Ed25519</translation>
    </message>
    <message>
        <location filename="../../platform/package_signature.cpp" line="117"/>
        <source>the package cannot be read: %1</source>
        <translation>no se puede leer el paquete: %1</translation>
    </message>
    <message>
        <location filename="../../platform/package_signature.cpp" line="122"/>
        <source>the signature cannot be checked</source>
        <translation>no se puede comprobar la firma</translation>
    </message>
    <message>
        <location filename="../../platform/package_signature.cpp" line="126"/>
        <source>the signature does not match the publisher&apos;s key</source>
        <translation>la firma no coincide con la clave del editor</translation>
    </message>
    <message>
        <location filename="../../platform/power_profiles_daemon.cpp" line="30"/>
        <source>the power-profiles daemon answered ActiveProfile with no text</source>
        <translation>el servicio power-profiles respondió ActiveProfile sin texto</translation>
    </message>
    <message>
        <location filename="../../platform/power_profiles_daemon.cpp" line="46"/>
        <source>the system bus is not connected</source>
        <translation>el bus del sistema no está conectado</translation>
    </message>
    <message>
        <location filename="../../platform/route_dump.cpp" line="173"/>
        <source>a datagram after the end of the dump</source>
        <translation>un datagrama tras el final del volcado</translation>
    </message>
    <message>
        <location filename="../../platform/route_dump.cpp" line="178"/>
        <location filename="../../platform/route_dump.cpp" line="182"/>
        <source>a truncated netlink message</source>
        <translation>un mensaje netlink truncado</translation>
    </message>
    <message>
        <location filename="../../platform/route_dump.cpp" line="186"/>
        <source>a netlink message of another request (sequence %1)</source>
        <translation>un mensaje netlink de otra petición (secuencia %1)</translation>
    </message>
    <message>
        <location filename="../../platform/route_dump.cpp" line="191"/>
        <source>the route dump was interrupted by a change</source>
        <translation>el volcado de rutas se interrumpió por un cambio</translation>
    </message>
    <message>
        <location filename="../../platform/route_dump.cpp" line="201"/>
        <source>the route dump failed, error %1</source>
        <translation>falló el volcado de rutas, error %1</translation>
    </message>
    <message>
        <location filename="../../platform/route_dump.cpp" line="209"/>
        <source>data after the end of the dump</source>
        <translation>datos tras el final del volcado</translation>
    </message>
    <message>
        <location filename="../../platform/route_dump.cpp" line="212"/>
        <source>a truncated netlink error</source>
        <translation>un error netlink truncado</translation>
    </message>
    <message>
        <location filename="../../platform/route_dump.cpp" line="216"/>
        <source>the route dump was refused, error %1</source>
        <translation>se rechazó el volcado de rutas, error %1</translation>
    </message>
    <message>
        <location filename="../../platform/route_dump.cpp" line="224"/>
        <source>a truncated route message</source>
        <translation>un mensaje de ruta truncado</translation>
    </message>
    <message>
        <location filename="../../platform/runtime_directory.cpp" line="26"/>
        <source>%1 is not a directory</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <location filename="../../platform/runtime_directory.cpp" line="30"/>
        <source>%1 belongs to another user</source>
        <translation>%1 pertenece a otro usuario</translation>
    </message>
    <message>
        <location filename="../../platform/runtime_directory.cpp" line="34"/>
        <source>%1 can be changed by other users</source>
        <translation>otros usuarios pueden cambiar %1</translation>
    </message>
    <message>
        <location filename="../../platform/runtime_directory.cpp" line="76"/>
        <source>Refused the runtime folder: %1</source>
        <translation>Carpeta de ejecución rechazada: %1</translation>
    </message>
    <message>
        <location filename="../../platform/runtime_directory.cpp" line="84"/>
        <source>%1 is not an absolute path</source>
        <translation>%1 no es una ruta absoluta</translation>
    </message>
    <message>
        <location filename="../../platform/termination_signals.cpp" line="61"/>
        <source>the termination signals are already taken</source>
        <translation>las señales de terminación ya están tomadas</translation>
    </message>
    <message>
        <location filename="../../platform/tun_device_rights.cpp" line="141"/>
        <source>an administrator makes it for you with &quot;sudo ip tuntap add mode tun user %1 name %2&quot; and &quot;sudo ip link set %2 up&quot;</source>
        <translation>un administrador lo crea para ti con &quot;sudo ip tuntap add mode tun user %1 name %2&quot; y &quot;sudo ip link set %2 up&quot;</translation>
    </message>
    <message>
        <location filename="../../platform/tun_device_rights.cpp" line="149"/>
        <source>there is no TUN device %1 and only an administrator can make one: %2</source>
        <translation>no hay ningún dispositivo TUN %1 y solo un administrador puede crearlo: %2</translation>
    </message>
    <message>
        <location filename="../../platform/tun_device_rights.cpp" line="156"/>
        <source>cannot read the network device %1</source>
        <translation>no se puede leer el dispositivo de red %1</translation>
    </message>
    <message>
        <location filename="../../platform/tun_device_rights.cpp" line="159"/>
        <source>%1 is not a TUN device</source>
        <translation>%1 no es un dispositivo TUN</translation>
    </message>
    <message>
        <location filename="../../platform/tun_device_rights.cpp" line="164"/>
        <source>the TUN device %1 is not this user&apos;s: %2 (after &quot;sudo ip tuntap del mode tun name %1&quot;)</source>
        <translation>el dispositivo TUN %1 no es de este usuario: %2 (después de &quot;sudo ip tuntap del mode tun name %1&quot;)</translation>
    </message>
    <message>
        <location filename="../../platform/tun_device_rights.cpp" line="170"/>
        <source>the TUN device %1 has an MTU of %2, not %3: an administrator runs &quot;sudo ip link set %1 mtu %3&quot;</source>
        <translation>el dispositivo TUN %1 tiene una MTU de %2, no %3: un administrador ejecuta &quot;sudo ip link set %1 mtu %3&quot;</translation>
    </message>
    <message>
        <location filename="../../platform/tun_device_rights.cpp" line="177"/>
        <source>the TUN device %1 is down: an administrator runs &quot;sudo ip link set %1 up&quot;</source>
        <translation>el dispositivo TUN %1 está inactivo: un administrador ejecuta &quot;sudo ip link set %1 up&quot;</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="73"/>
        <source>MTU of %1</source>
        <translation>MTU de %1</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="85"/>
        <source>queue length of %1</source>
        <translation>longitud de cola de %1</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="89"/>
        <source>flags of %1</source>
        <translation>indicadores de %1</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="93"/>
        <source>bringing up %1</source>
        <translation>activar %1</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="126"/>
        <source>TUN device %1</source>
        <translation>dispositivo TUN %1</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="151"/>
        <source>line %1</source>
        <translation>línea %1</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="154"/>
        <source>%1: expected NAME = VALUE</source>
        <translation>%1: se esperaba NAME = VALUE</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="162"/>
        <source>%1: unknown setting &quot;%2&quot;</source>
        <translation>%1: ajuste desconocido &quot;%2&quot;</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="165"/>
        <source>%1: %2 is set twice</source>
        <translation>%1: %2 está dos veces</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="168"/>
        <source>%1: &quot;%2&quot; is not a network device name</source>
        <translation>%1: &quot;%2&quot; no es un nombre de dispositivo de red</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="174"/>
        <source>both stack_device and wire_device are needed</source>
        <translation>se necesitan stack_device y wire_device</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="177"/>
        <source>stack_device and wire_device must differ</source>
        <translation>stack_device y wire_device deben ser distintos</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="185"/>
        <source>cannot read %1</source>
        <translation>no se puede leer %1</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="193"/>
        <source>%1 is too long for a configuration</source>
        <translation>%1 es demasiado largo para una configuración</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="208"/>
        <source>the TUN pair needs two different device names</source>
        <translation>el par TUN necesita dos nombres de dispositivo distintos</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="231"/>
        <source>forwarding thread: %1</source>
        <translation>hilo de reenvío: %1</translation>
    </message>
    <message>
        <location filename="../../platform/network_adapters.cpp" line="98"/>
        <source>%1: no network device of this network namespace</source>
        <translation>%1: ningún dispositivo de red de este espacio de nombres de red</translation>
    </message>
    <message>
        <location filename="../../platform/network_adapters.cpp" line="114"/>
        <source>%1: %2 shows another network namespace&apos;s device of that name</source>
        <translation>%1: %2 muestra el dispositivo de ese nombre de otro espacio de nombres de red</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_service.cpp" line="361"/>
        <source>the program left more than %1 of the capture helper&apos;s events unanswered</source>
        <translation>el programa dejó sin responder más de %1 eventos del asistente de captura</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_service.cpp" line="403"/>
        <location filename="../../helper/capture_helper_service.cpp" line="649"/>
        <source>a message for no waiting event, or one that does not read</source>
        <translation>un mensaje sin evento en espera, o uno ilegible</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_service.cpp" line="494"/>
        <source>the capture already runs</source>
        <translation>la captura ya está en marcha</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_service.cpp" line="502"/>
        <location filename="../../helper/capture_helper_service.cpp" line="674"/>
        <source>the capture helper acts only for user %1, not %2</source>
        <translation>el asistente de captura solo actúa para el usuario %1, no para %2</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_service.cpp" line="667"/>
        <source>a message of type %1 that is no request or does not read</source>
        <translation>un mensaje de tipo %1 que no es una solicitud o es ilegible</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_service.cpp" line="683"/>
        <source>a request before the hello</source>
        <translation>una solicitud antes del saludo</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_service.cpp" line="745"/>
        <source>poll failed: %1</source>
        <translation>poll falló: %1</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_service.cpp" line="750"/>
        <source>asked to stop</source>
        <translation>se pidió detenerse</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_service.cpp" line="773"/>
        <source>a message larger than %1 bytes</source>
        <translation>un mensaje de más de %1 bytes</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_shaping.cpp" line="116"/>
        <source>the capture&apos;s own traffic control runs</source>
        <translation>el control de tráfico propio de la captura está en marcha</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_shaping.cpp" line="117"/>
        <source>traffic control is open already</source>
        <translation>el control de tráfico ya está abierto</translation>
    </message>
    <message>
        <location filename="../../helper/conntrack_entries.cpp" line="115"/>
        <source>deleting a connection-tracking entry: %1</source>
        <translation>al eliminar una entrada de seguimiento de conexiones: %1</translation>
    </message>
    <message>
        <location filename="../../helper/conntrack_entries.cpp" line="134"/>
        <source>deleting connection-tracking entries: %1</source>
        <translation>al eliminar entradas de seguimiento de conexiones: %1</translation>
    </message>
    <message>
        <location filename="../../helper/conntrack_entries.cpp" line="163"/>
        <source>reading a connection-tracking entry: %1</source>
        <translation>al leer una entrada de seguimiento de conexiones: %1</translation>
    </message>
    <message>
        <location filename="../../helper/conntrack_entries.cpp" line="179"/>
        <source>clearing a connection-tracking entry&apos;s mark: %1</source>
        <translation>al borrar la marca de una entrada de seguimiento de conexiones: %1</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record_tools.cpp" line="127"/>
        <source>reading the default routes failed (%1)</source>
        <translation>no se pudieron leer las rutas predeterminadas (%1)</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record_tools.cpp" line="250"/>
        <source>&quot;%1&quot; is no table of the capture</source>
        <translation>«%1» no es una tabla de la captura</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record_tools.cpp" line="306"/>
        <source>queue %1 is no queue of the capture for user %2</source>
        <translation>la cola %1 no es una cola de la captura para el usuario %2</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record_tools.cpp" line="344"/>
        <location filename="../../helper/tc_flow_control.cpp" line="177"/>
        <source>the tc and ip tools of iproute2 are not installed</source>
        <translation>las herramientas tc e ip de iproute2 no están instaladas</translation>
    </message>
    <message>
        <location filename="../../helper/helper_supervisor.cpp" line="173"/>
        <source>the capture helper has no supervisor to hold &quot;%1&quot;</source>
        <translation>el asistente de captura no tiene supervisor que retenga «%1»</translation>
    </message>
    <message>
        <location filename="../../helper/helper_supervisor.cpp" line="177"/>
        <source>no lock may be named &quot;%1&quot;</source>
        <translation>ningún bloqueo puede llamarse «%1»</translation>
    </message>
    <message>
        <location filename="../../helper/helper_supervisor.cpp" line="181"/>
        <source>the capture helper&apos;s supervisor has ended</source>
        <translation>el supervisor del asistente de captura ha terminado</translation>
    </message>
    <message>
        <location filename="../../helper/helper_supervisor.cpp" line="189"/>
        <source>the capture helper&apos;s supervisor did not answer</source>
        <translation>el supervisor del asistente de captura no respondió</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_flow_control.cpp" line="28"/>
        <source>no network device is chosen for bandwidth control</source>
        <translation>no se eligió ningún dispositivo de red para el control de ancho de banda</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_flow_datagrams.cpp" line="124"/>
        <source>raw sockets for posted datagrams (CAP_NET_RAW): %1</source>
        <translation>sockets sin procesar para los datagramas enviados (CAP_NET_RAW): %1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_flow_datagrams.cpp" line="136"/>
        <source>eventfd, timerfd: %1</source>
        <translation>eventfd, timerfd: %1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_flow_driver.cpp" line="86"/>
        <source>another instance holds the capture (the nftables tables &quot;%1&quot;): %2</source>
        <translation>otra instancia tiene la captura (las tablas de nftables «%1»): %2</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_flow_driver.cpp" line="139"/>
        <source>%1 and &quot;%2&quot;</source>
        <translation>%1 y &quot;%2&quot;</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_flow_driver.cpp" line="146"/>
        <source>the nftables tables %1 that the capture needs are already there, and no record of the capture helper&apos;s holds them: Quorvel neither takes nor removes them (remove them with %2 to capture here)</source>
        <translation>las tablas de nftables %1 que necesita la captura ya existen y ningún registro del asistente de captura las contiene: Quorvel no las toma ni las elimina (elimínelas con %2 para capturar aquí)</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_flow_driver.cpp" line="152"/>
        <source>the nftables table %1 that the capture needs is already there, and no record of the capture helper&apos;s holds it: Quorvel neither takes nor removes it (remove it with %2 to capture here)</source>
        <translation>la tabla de nftables %1 que necesita la captura ya existe y ningún registro del asistente de captura la contiene: Quorvel no la toma ni la elimina (elimínela con %2 para capturar aquí)</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_flow_driver.cpp" line="182"/>
        <source>queue %1: %2</source>
        <translation>cola %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_flow_driver.cpp" line="184"/>
        <source>other programs have bound every netfilter queue the capture may use (%1)</source>
        <translation>otros programas ocupan todas las colas de netfilter que puede usar la captura (%1)</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_probe.cpp" line="95"/>
        <location filename="../../helper/netfilter_ruleset.cpp" line="214"/>
        <source>the nftables library did not start</source>
        <translation>la biblioteca de nftables no se inició</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_probe.cpp" line="107"/>
        <source>nf_tables refused the table</source>
        <translation>nf_tables rechazó la tabla</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_probe.cpp" line="116"/>
        <source>the flow filter needs root or the CAP_NET_ADMIN and CAP_NET_RAW capabilities</source>
        <translation>el filtro de flujos necesita root o las capacidades CAP_NET_ADMIN y CAP_NET_RAW</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_probe.cpp" line="121"/>
        <source>the kernel has no netfilter user-space queue (nfnetlink_queue)</source>
        <translation>el núcleo no tiene cola de netfilter en espacio de usuario (nfnetlink_queue)</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_probe.cpp" line="123"/>
        <source>the netfilter user-space queue does not answer: %1</source>
        <translation>la cola de netfilter en espacio de usuario no responde: %1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_probe.cpp" line="129"/>
        <source>the kernel&apos;s nf_tables has no NFQUEUE target (nft_compat, xt_NFQUEUE)</source>
        <translation>nf_tables del núcleo no tiene destino NFQUEUE (nft_compat, xt_NFQUEUE)</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_probe.cpp" line="131"/>
        <source>nf_tables&apos; compatibility layer does not answer: %1</source>
        <translation>la capa de compatibilidad de nf_tables no responde: %1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_probe.cpp" line="137"/>
        <source>the kernel&apos;s nf_tables lacks connection tracking or NAT: %1</source>
        <translation>a nf_tables del núcleo le falta seguimiento de conexiones o NAT: %1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_queue.cpp" line="85"/>
        <source>eventfd: %1</source>
        <translation>eventfd: %1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_queue.cpp" line="89"/>
        <source>netfilter queue socket: %1</source>
        <translation>socket de la cola de netfilter: %1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_queue.cpp" line="111"/>
        <source>binding the netfilter queue: %1</source>
        <translation>al vincular la cola de netfilter: %1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_queue.cpp" line="128"/>
        <source>configuring the netfilter queue: %1</source>
        <translation>al configurar la cola de netfilter: %1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_ruleset.cpp" line="69"/>
        <location filename="../../helper/netfilter_ruleset.cpp" line="76"/>
        <location filename="../../helper/netfilter_ruleset.cpp" line="83"/>
        <location filename="../../helper/netfilter_ruleset.cpp" line="505"/>
        <source>out of memory</source>
        <translation>sin memoria</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_ruleset.cpp" line="111"/>
        <location filename="../../helper/netfilter_ruleset.cpp" line="490"/>
        <source>netfilter socket: %1</source>
        <translation>socket de netfilter: %1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_ruleset.cpp" line="115"/>
        <source>sending the queue rule: %1</source>
        <translation>al enviar la regla de cola: %1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_ruleset.cpp" line="122"/>
        <source>the queue rule: %1</source>
        <translation>la regla de cola: %1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_ruleset.cpp" line="222"/>
        <source>nftables refused: %1</source>
        <translation>nftables rechazó: %1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_ruleset.cpp" line="534"/>
        <source>sending a set element: %1</source>
        <translation>al enviar un elemento de conjunto: %1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_ruleset.cpp" line="540"/>
        <source>adding an element of %1: %2</source>
        <translation>al añadir un elemento de %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_ruleset.cpp" line="541"/>
        <source>deleting an element of %1: %2</source>
        <translation>al eliminar un elemento de %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/socket_close_events.cpp" line="34"/>
        <source>socket diagnostics: %1</source>
        <translation>diagnóstico de sockets: %1</translation>
    </message>
    <message>
        <location filename="../../helper/socket_close_events.cpp" line="47"/>
        <source>listening for socket closes: %1</source>
        <translation>al escuchar los cierres de sockets: %1</translation>
    </message>
    <message>
        <location filename="../../helper/tc_flow_control.cpp" line="149"/>
        <location filename="../../platform/helper_client/helper_traffic_control.cpp" line="49"/>
        <source>&quot;%1&quot; is not a network device name</source>
        <translation>«%1» no es un nombre de dispositivo de red</translation>
    </message>
    <message>
        <location filename="../../helper/tc_flow_control.cpp" line="153"/>
        <source>the loopback device is never shaped</source>
        <translation>el dispositivo loopback nunca se limita</translation>
    </message>
    <message>
        <location filename="../../helper/tc_flow_control.cpp" line="157"/>
        <location filename="../../helper/tc_flow_control.cpp" line="163"/>
        <source>there is no network device &quot;%1&quot;</source>
        <translation>no existe el dispositivo de red «%1»</translation>
    </message>
    <message>
        <location filename="../../helper/tc_flow_control.cpp" line="168"/>
        <source>&quot;%1&quot; carries the download side of another device&apos;s shaping and is never shaped itself</source>
        <translation>«%1» lleva el lado de descarga de la limitación de otro dispositivo y nunca se limita a sí mismo</translation>
    </message>
    <message>
        <location filename="../../helper/tc_flow_control.cpp" line="173"/>
        <source>configuring traffic control needs the CAP_NET_ADMIN capability</source>
        <translation>configurar el control de tráfico necesita la capacidad CAP_NET_ADMIN</translation>
    </message>
    <message>
        <location filename="../../helper/tc_flow_control.cpp" line="185"/>
        <source>another instance holds the traffic control of &quot;%1&quot;: %2</source>
        <translation>otra instancia tiene el control de tráfico de «%1»: %2</translation>
    </message>
    <message>
        <location filename="../../helper/tc_flow_control.cpp" line="205"/>
        <source>cannot read the qdiscs of &quot;%1&quot;: %2</source>
        <translation>no se pueden leer las qdisc de «%1»: %2</translation>
    </message>
    <message>
        <location filename="../../helper/tc_flow_control.cpp" line="219"/>
        <source>&quot;%1&quot; already carries a root qdisc (%2 %3) that Quorvel did not make: its traffic is shaped by someone else, so Quorvel leaves it alone (remove it with &quot;sudo tc qdisc del dev %1 root&quot; to shape here)</source>
        <translation>«%1» ya tiene una qdisc raíz (%2 %3) que Quorvel no creó: otro limita su tráfico, así que Quorvel no lo toca (elimínela con &quot;sudo tc qdisc del dev %1 root&quot; para limitar aquí)</translation>
    </message>
    <message>
        <location filename="../../helper/tc_flow_control.cpp" line="224"/>
        <source>&quot;%1&quot; already carries an ingress qdisc (%2 %3) that Quorvel did not make: its traffic is shaped by someone else, so Quorvel leaves it alone (remove it with &quot;sudo tc qdisc del dev %1 ingress&quot; to shape here)</source>
        <translation>«%1» ya tiene una qdisc de entrada (%2 %3) que Quorvel no creó: otro limita su tráfico, así que Quorvel no lo toca (elimínela con &quot;sudo tc qdisc del dev %1 ingress&quot; para limitar aquí)</translation>
    </message>
    <message>
        <location filename="../../helper/tc_flow_control.cpp" line="234"/>
        <source>the network device &quot;%1&quot; that shaping &quot;%2&quot; needs already exists, made by someone else: Quorvel neither takes nor removes it (remove it with &quot;sudo ip link del dev %1&quot; to shape here)</source>
        <translation>el dispositivo de red «%1» que necesita la limitación de «%2» ya existe, creado por otro: Quorvel no lo toma ni lo elimina (elimínelo con &quot;sudo ip link del dev %1&quot; para limitar aquí)</translation>
    </message>
    <message>
        <location filename="../../helper/tc_output.cpp" line="100"/>
        <location filename="../../helper/tc_output.cpp" line="126"/>
        <source>line %1: class without a byte count</source>
        <translation>línea %1: clase sin recuento de bytes</translation>
    </message>
    <message>
        <location filename="../../helper/tc_output.cpp" line="106"/>
        <source>line %1: unreadable class line</source>
        <translation>línea %1: línea de clase ilegible</translation>
    </message>
    <message>
        <location filename="../../helper/tc_output.cpp" line="115"/>
        <source>line %1: unreadable byte count</source>
        <translation>línea %1: recuento de bytes ilegible</translation>
    </message>
    <message>
        <location filename="../../helper/tc_output.cpp" line="118"/>
        <source>line %1: byte count without a class</source>
        <translation>línea %1: recuento de bytes sin clase</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="118"/>
        <source>the capture helper did not answer within %1 s</source>
        <translation>el asistente de captura no respondió en %1 s</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="120"/>
        <source>the capture helper did not answer within %1 ms</source>
        <translation>el asistente de captura no respondió en %1 ms</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="216"/>
        <source>the capture helper (process %1) did not end within %2 s of its program leaving; it is left to its supervisor</source>
        <translation>el asistente de captura (proceso %1) no terminó en %2 s tras cerrarse su programa; se deja a su supervisor</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="249"/>
        <source>the capture helper did not end this program&apos;s connection within %1 s of its leaving; it is left to the service</source>
        <translation>el asistente de captura no terminó la conexión de este programa en %1 s tras su cierre; se deja al servicio</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="262"/>
        <source>you are not a member of the group &quot;%1&quot;, whose members may capture: run &quot;sudo usermod -aG %1 %2&quot;, then log in again</source>
        <translation>no es miembro del grupo «%1», cuyos miembros pueden capturar: ejecute «sudo usermod -aG %1 %2» y vuelva a iniciar sesión</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="293"/>
        <source>the capture helper service is not running: start it with &quot;sudo systemctl start quorvel-capture-helper.socket&quot;</source>
        <translation>el servicio del asistente de captura no se está ejecutando: inícialo con &quot;sudo systemctl start quorvel-capture-helper.socket&quot;</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="296"/>
        <source>the capture helper service is not running: start it with &quot;sudo %1 --listen %2&quot;</source>
        <translation>el servicio del asistente de captura no se está ejecutando: inícialo con &quot;sudo %1 --listen %2&quot;</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="336"/>
        <source>the capture helper&apos;s socket %1 may not be used by this user: %2</source>
        <translation>este usuario no puede usar el socket %1 del asistente de captura: %2</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="341"/>
        <source>the capture helper takes no more callers now (its socket %1 is full): try again later</source>
        <translation>el asistente de captura no acepta más llamadas ahora (su socket %1 está lleno): inténtelo más tarde</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="346"/>
        <source>cannot reach the capture helper at %1: %2</source>
        <translation>no se puede contactar con el asistente de captura en %1: %2</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="359"/>
        <source>the capture helper&apos;s socket path &quot;%1&quot; is no Unix socket path</source>
        <translation>la ruta de socket «%1» del asistente de captura no es una ruta de socket Unix</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="381"/>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="398"/>
        <location filename="../../platform/helper_client/helper_machine_settings.cpp" line="134"/>
        <location filename="../../platform/helper_client/helper_traffic_control.cpp" line="72"/>
        <source>the capture helper refused the program: %1</source>
        <translation>el asistente de captura rechazó el programa: %1</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="397"/>
        <location filename="../../platform/helper_client/helper_machine_settings.cpp" line="136"/>
        <source>the capture helper refused the program</source>
        <translation>el asistente de captura rechazó el programa</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="405"/>
        <source>the capture helper did not answer</source>
        <translation>el asistente de captura no respondió</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="406"/>
        <source>the capture helper did not answer: %1</source>
        <translation>el asistente de captura no respondió: %1</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="414"/>
        <source>the capture helper gave an answer that does not read</source>
        <translation>el asistente de captura dio una respuesta ilegible</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/helper_flow_driver.cpp" line="231"/>
        <location filename="../../platform/helper_client/helper_machine_settings.cpp" line="164"/>
        <source>the capture helper ended the conversation: %1</source>
        <translation>el asistente de captura terminó la conversación: %1</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/helper_flow_driver.cpp" line="230"/>
        <location filename="../../platform/helper_client/helper_machine_settings.cpp" line="166"/>
        <location filename="../../platform/helper_client/helper_traffic_control.cpp" line="75"/>
        <source>the capture helper ended the conversation</source>
        <translation>el asistente de captura terminó la conversación</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/helper_flow_driver.cpp" line="220"/>
        <location filename="../../platform/helper_client/helper_machine_settings.cpp" line="173"/>
        <location filename="../../platform/helper_client/helper_traffic_control.cpp" line="103"/>
        <source>the capture helper&apos;s answer does not read</source>
        <translation>la respuesta del asistente de captura es ilegible</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/helper_traffic_control.cpp" line="52"/>
        <source>more network devices than traffic control takes</source>
        <translation>más dispositivos de red de los que admite el control de tráfico</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="161"/>
        <source>&quot;%1&quot; is no name the capture helper records</source>
        <translation>«%1» no es un nombre que registre el asistente de captura</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="173"/>
        <source>not a plain file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="176"/>
        <source>owned by user %1, not the capture helper&apos;s %2</source>
        <translation>pertenece al usuario %1, no al del asistente de captura (%2)</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="180"/>
        <source>others may read or write it</source>
        <translation>otros pueden leerlo o escribirlo</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="183"/>
        <source>it has other names</source>
        <translation>tiene otros nombres</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="196"/>
        <source>%1: replaced while it was read</source>
        <translation>%1: se reemplazó mientras se leía</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="315"/>
        <source>the capture helper&apos;s record folder %1 %2</source>
        <translation>la carpeta de registro %1 del asistente de captura: %2</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="320"/>
        <source>cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="324"/>
        <source>is no folder</source>
        <translation>no es una carpeta</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="328"/>
        <source>belongs to user %1, not to the capture helper&apos;s %2</source>
        <translation>pertenece al usuario %1, no al del asistente de captura (%2)</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="333"/>
        <source>is open to others than its owner (it must be mode 0700)</source>
        <translation>está abierta a otros además de su propietario (debe tener el modo 0700)</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="338"/>
        <source>is in a folder others may write to</source>
        <translation>está en una carpeta en la que otros pueden escribir</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="347"/>
        <source>the capture helper cannot find its own program: %1</source>
        <translation>el asistente de captura no encuentra su propio programa: %1</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="366"/>
        <source>the capture helper cannot tell its network namespace: %1</source>
        <translation>el asistente de captura no puede determinar su espacio de nombres de red: %1</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="372"/>
        <source>the capture helper cannot make its record in %1: %2</source>
        <translation>el asistente de captura no puede crear su registro en %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="379"/>
        <source>the capture helper cannot hold its record %1: %2</source>
        <translation>el asistente de captura no puede bloquear su registro %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="402"/>
        <source>the capture helper&apos;s record is closed</source>
        <translation>el registro del asistente de captura está cerrado</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="411"/>
        <source>the capture helper cannot read its record %1: %2</source>
        <translation>el asistente de captura no puede leer su registro %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="416"/>
        <source>the capture helper&apos;s record of its changes has reached its limit of %1 bytes: it makes no more changes until it is started again</source>
        <translation>el registro de cambios del asistente de captura ha alcanzado su límite de %1 bytes: no hará más cambios hasta que se inicie de nuevo</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="425"/>
        <source>the capture helper cannot write its record %1: %2</source>
        <translation>el asistente de captura no puede escribir su registro %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="436"/>
        <location filename="../../helper/helper_record.cpp" line="463"/>
        <source>&quot;%1&quot; is no gateway the capture helper records</source>
        <translation>«%1» no es una puerta de enlace que registre el asistente de captura</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="479"/>
        <source>&quot;%1&quot; is nothing the capture helper records</source>
        <translation>«%1» no es nada que registre el asistente de captura</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="501"/>
        <location filename="../../helper/helper_record.cpp" line="524"/>
        <source>&quot;%1&quot; is no mark the capture helper gives</source>
        <translation>«%1» no es una marca que asigne el asistente de captura</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="595"/>
        <source>the capture helper cannot open its record folder %1: %2</source>
        <translation>el asistente de captura no puede abrir su carpeta de registro %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="603"/>
        <source>the capture helper cannot hold its record folder %1: %2</source>
        <translation>el asistente de captura no puede bloquear su carpeta de registro %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="609"/>
        <source>another capture helper has held the record folder %1 for over %2: a helper that is stopped or frozen (as its user&apos;s control group may be) keeps it until it goes on; start Quorvel again later</source>
        <translation>otro asistente de captura tiene la carpeta de registro %1 desde hace más de %2: un asistente detenido o congelado (como puede estarlo el grupo de control de su usuario) la conserva hasta que continúe; vuelva a iniciar Quorvel más tarde</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="632"/>
        <source>what an earlier capture helper changed could not be undone: the capture helper cannot read its record folder %1: %2</source>
        <translation>no se pudo deshacer lo que cambió un asistente de captura anterior: el asistente de captura no puede leer su carpeta de registro %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="636"/>
        <source>no network namespace</source>
        <translation>ningún espacio de nombres de red</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="677"/>
        <source>what an earlier capture helper changed could not be undone: %1</source>
        <translation>no se pudo deshacer lo que cambió un asistente de captura anterior: %1</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="713"/>
        <location filename="../../helper/service_connections.cpp" line="66"/>
        <source>user %1 already runs %2 capture helpers, the most one user may at once: end another Quorvel first</source>
        <translation>el usuario %1 ya ejecuta %2 asistentes de captura, el máximo que puede un usuario a la vez: cierre antes otro Quorvel</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="44"/>
        <source>unlimited</source>
        <translation>ilimitado</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="53"/>
        <source>file size</source>
        <translation>tamaño de archivo</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="54"/>
        <source>address space</source>
        <translation>espacio de direcciones</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="55"/>
        <source>data size</source>
        <translation>tamaño de datos</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="56"/>
        <source>stack size</source>
        <translation>tamaño de pila</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="57"/>
        <source>open files</source>
        <translation>archivos abiertos</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="59"/>
        <source>processes</source>
        <translation>procesos</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="60"/>
        <source>processor time</source>
        <translation>tiempo de procesador</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="65"/>
        <source>the capture helper cannot read its %1 limit: %2</source>
        <translation>el asistente de captura no puede leer su límite de %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="85"/>
        <source>the capture helper cannot raise its %1 limit: %2</source>
        <translation>el asistente de captura no puede elevar su límite de %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="96"/>
        <source>the capture helper cannot set its timer slack: %1</source>
        <translation>el asistente de captura no puede fijar su holgura de temporizador: %1</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="102"/>
        <source>the capture helper was started under the idle scheduling policy, which would hold back the checks it makes on time, and cannot leave it: start Quorvel without it</source>
        <translation>el asistente de captura se inició con la política de planificación idle, que retrasaría las comprobaciones que hace a tiempo, y no puede salir de ella: inicie Quorvel sin ella</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="134"/>
        <source>the capture helper cannot drop the groups it was started with: %1</source>
        <translation>el asistente de captura no puede soltar los grupos con los que se inició: %1</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="140"/>
        <source>the capture helper was started at a nice value it cannot leave: start it at nice 0</source>
        <translation>el asistente de captura se inició con un valor nice que no puede abandonar: inícielo con nice 0</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="146"/>
        <source>the capture helper was started under a scheduling policy it cannot leave: start it under the normal one</source>
        <translation>el asistente de captura se inició con una política de planificación que no puede abandonar: inícielo con la normal</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="154"/>
        <source>the capture helper cannot reset its I/O priority: %1</source>
        <translation>el asistente de captura no puede restablecer su prioridad de E/S: %1</translation>
    </message>
    <message>
        <location filename="../../helper/main.cpp" line="80"/>
        <source>the capture helper holds no %1 (its systemd unit grants them; without systemd, root starts it: %2 --listen /run/quorvel/capture-helper.socket)</source>
        <translation>el asistente de captura no tiene %1 (su unidad de systemd las concede; sin systemd, root lo inicia: %2 --listen /run/quorvel/capture-helper.socket)</translation>
    </message>
    <message>
        <location filename="../../helper/main.cpp" line="89"/>
        <source>CAP_NET_ADMIN and CAP_NET_RAW capabilities</source>
        <translation>capacidades CAP_NET_ADMIN y CAP_NET_RAW</translation>
    </message>
    <message>
        <location filename="../../helper/main.cpp" line="191"/>
        <source>CAP_NET_ADMIN capability</source>
        <translation>capacidad CAP_NET_ADMIN</translation>
    </message>
    <message>
        <location filename="../../helper/main.cpp" line="253"/>
        <source>the capture helper cannot change to the root folder</source>
        <translation>el asistente de captura no puede cambiar a la carpeta raíz</translation>
    </message>
    <message>
        <location filename="../../helper/main.cpp" line="259"/>
        <source>the capture helper cannot open /dev/null</source>
        <translation>el asistente de captura no puede abrir /dev/null</translation>
    </message>
    <message>
        <location filename="../../helper/main.cpp" line="338"/>
        <source>the capture helper cannot watch its signals</source>
        <translation>el asistente de captura no puede vigilar sus señales</translation>
    </message>
    <message>
        <location filename="../../helper/service_connections.cpp" line="60"/>
        <source>the capture helper already serves %1 connections, the most it serves at once: start Quorvel again later</source>
        <translation>el asistente de captura ya atiende %1 conexiones, el máximo que atiende a la vez: vuelva a iniciar Quorvel más tarde</translation>
    </message>
    <message>
        <location filename="../../helper/service_connections.cpp" line="89"/>
        <source>the capture helper cannot serve another connection now: start Quorvel again later</source>
        <translation>el asistente de captura no puede atender otra conexión ahora: vuelva a iniciar Quorvel más tarde</translation>
    </message>
    <message>
        <location filename="../../helper/service_connections.cpp" line="191"/>
        <source>the capture helper cannot tell who the caller is</source>
        <translation>el asistente de captura no puede saber quién llama</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="55"/>
        <source>cannot look at %1: %2</source>
        <translation>no se puede examinar %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="58"/>
        <source>%1 is there and is no socket: the capture helper replaces nothing but a stale socket of its own (remove it, or listen elsewhere)</source>
        <translation>%1 existe y no es un socket: el asistente de captura solo reemplaza un socket obsoleto propio (elimínelo o escuche en otro lugar)</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="64"/>
        <source>another program already listens at %1 (a capture helper running already?): the capture helper leaves it alone</source>
        <translation>otro programa ya escucha en %1 (¿ya se ejecuta un asistente de captura?): el asistente de captura no lo toca</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="70"/>
        <source>cannot remove the stale socket %1: %2</source>
        <translation>no se puede eliminar el socket obsoleto %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="84"/>
        <source>there is no group &quot;%1&quot; to give the capture helper&apos;s socket</source>
        <translation>no existe el grupo «%1» al que dar el socket del asistente de captura</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="116"/>
        <source>the capture helper&apos;s socket must be given as an absolute path, not %1</source>
        <translation>el socket del asistente de captura debe indicarse como ruta absoluta, no %1</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="122"/>
        <source>the capture helper&apos;s socket path %1 is too long for a Unix socket</source>
        <translation>la ruta de socket %1 del asistente de captura es demasiado larga para un socket Unix</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="136"/>
        <source>cannot make the folder of the capture helper&apos;s socket %1: %2</source>
        <translation>no se puede crear la carpeta del socket del asistente de captura %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="144"/>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="367"/>
        <source>cannot make the capture helper&apos;s socket: %1</source>
        <translation>no se puede crear el socket del asistente de captura: %1</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="153"/>
        <location filename="../../helper/service_socket.cpp" line="169"/>
        <source>cannot listen at %1: %2</source>
        <translation>no se puede escuchar en %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="157"/>
        <source>cannot look at the capture helper&apos;s socket %1: %2</source>
        <translation>no se puede examinar el socket %1 del asistente de captura: %2</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="163"/>
        <source>cannot give the capture helper&apos;s socket %1 to its group: %2</source>
        <translation>no se puede dar el socket %1 del asistente de captura a su grupo: %2</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="178"/>
        <source>the capture helper was given no socket: start it with --listen PATH, or through its systemd socket unit</source>
        <translation>el asistente de captura no recibió ningún socket: inícielo con --listen PATH o mediante su unidad de socket de systemd</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="182"/>
        <source>systemd passed the capture helper %1 sockets; it takes exactly one</source>
        <translation>systemd pasó %1 sockets al asistente de captura; acepta exactamente uno</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="194"/>
        <source>the socket systemd passed the capture helper is no listening SOCK_SEQPACKET Unix socket (ListenSequentialPacket= in its socket unit)</source>
        <translation>el socket que systemd pasó al asistente de captura no es un socket Unix SOCK_SEQPACKET a la escucha (ListenSequentialPacket= en su unidad de socket)</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/capture_helper_protocol.cpp" line="79"/>
        <source>a message of %1 bytes</source>
        <translation>un mensaje de %1 bytes</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/capture_helper_protocol.cpp" line="91"/>
        <source>protocol version %1, not %2</source>
        <translation>versión de protocolo %1, no %2</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/capture_helper_protocol.cpp" line="96"/>
        <source>unknown message type %1</source>
        <translation>tipo de mensaje desconocido %1</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/capture_helper_protocol.cpp" line="101"/>
        <source>a message that says %1 payload bytes and holds %2</source>
        <translation>un mensaje que indica %1 bytes de carga y contiene %2</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/helper_network_namespace.cpp" line="62"/>
        <source>cannot open this program&apos;s network namespace: %1</source>
        <translation>no se puede abrir el espacio de nombres de red de este programa: %1</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/helper_network_namespace.cpp" line="84"/>
        <source>cannot reach the capture helper: %1</source>
        <translation>no se puede contactar con el asistente de captura: %1</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/helper_network_namespace.cpp" line="94"/>
        <source>the capture helper cannot tell its own network namespace: %1</source>
        <translation>el asistente de captura no puede determinar su propio espacio de nombres de red: %1</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/helper_network_namespace.cpp" line="99"/>
        <source>the program did not say which network namespace it runs in</source>
        <translation>el programa no indicó en qué espacio de nombres de red se ejecuta</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/helper_network_namespace.cpp" line="111"/>
        <source>the program&apos;s first message could not be read: %1</source>
        <translation>no se pudo leer el primer mensaje del programa: %1</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/helper_network_namespace.cpp" line="120"/>
        <source>the program did not begin by passing its network namespace (it may be of another version than the capture helper)</source>
        <translation>el programa no empezó pasando su espacio de nombres de red (puede ser de otra versión que el asistente de captura)</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/helper_network_namespace.cpp" line="126"/>
        <source>the capture helper cannot read the program&apos;s network namespace: %1</source>
        <translation>el asistente de captura no puede leer el espacio de nombres de red del programa: %1</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/helper_network_namespace.cpp" line="131"/>
        <source>the capture helper serves the network namespace %1 only, and this program runs in %2: start a capture helper inside that namespace (as root: quorvel-capture-helper --listen PATH) and point the program at it with QUORVEL_CAPTURE_HELPER_SOCKET=PATH</source>
        <translation>el asistente de captura solo atiende el espacio de nombres de red %1, y este programa se ejecuta en %2: inicie un asistente de captura dentro de ese espacio de nombres (como root: quorvel-capture-helper --listen PATH) y dirija el programa a él con QUORVEL_CAPTURE_HELPER_SOCKET=PATH</translation>
    </message>
    <message>
        <location filename="../../helper/service_identity.cpp" line="58"/>
        <source>there is no system user %1 for the installed capture helper to run as (reinstalling the package makes it)</source>
        <translation>no hay ningún usuario del sistema %1 con el que ejecutar el asistente de captura instalado (reinstalar el paquete lo crea)</translation>
    </message>
    <message>
        <location filename="../../helper/service_identity.cpp" line="67"/>
        <source>the system user %1 is the superuser: the capture helper runs as no superuser</source>
        <translation>el usuario del sistema %1 es el superusuario: el asistente de captura no se ejecuta como superusuario</translation>
    </message>
    <message>
        <location filename="../../helper/service_identity.cpp" line="74"/>
        <source>the capture helper cannot refuse itself new rights: %1</source>
        <translation>el asistente de captura no puede negarse nuevos derechos: %1</translation>
    </message>
    <message>
        <location filename="../../helper/service_identity.cpp" line="80"/>
        <source>the capture helper cannot narrow its bounding set: %1</source>
        <translation>el asistente de captura no puede reducir su conjunto límite: %1</translation>
    </message>
    <message>
        <location filename="../../helper/service_identity.cpp" line="84"/>
        <source>the capture helper cannot keep its capabilities as it changes user: %1</source>
        <translation>el asistente de captura no puede conservar sus capacidades al cambiar de usuario: %1</translation>
    </message>
    <message>
        <location filename="../../helper/service_identity.cpp" line="88"/>
        <source>the capture helper cannot take the group of %2: %1</source>
        <translation>el asistente de captura no puede tomar el grupo de %2: %1</translation>
    </message>
    <message>
        <location filename="../../helper/service_identity.cpp" line="92"/>
        <source>the capture helper cannot become %2: %1</source>
        <translation>el asistente de captura no puede pasar a ser %2: %1</translation>
    </message>
    <message>
        <location filename="../../helper/service_identity.cpp" line="104"/>
        <source>the capture helper cannot keep CAP_NET_ADMIN and CAP_NET_RAW alone: %1</source>
        <translation>el asistente de captura no puede quedarse solo con CAP_NET_ADMIN y CAP_NET_RAW: %1</translation>
    </message>
    <message>
        <location filename="../../helper/service_identity.cpp" line="110"/>
        <source>the capture helper cannot pass its capabilities on to the tools it runs: %1</source>
        <translation>el asistente de captura no puede pasar sus capacidades a las herramientas que ejecuta: %1</translation>
    </message>
    <message>
        <location filename="../../helper/service_identity.cpp" line="115"/>
        <source>the capture helper did not become %1</source>
        <translation>el asistente de captura no pasó a ser %1</translation>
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
        <translation>Operación no permitida</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="21"/>
        <source>No such file or directory</source>
        <translation>No existe el fichero o el directorio</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="22"/>
        <source>No such process</source>
        <translation>No existe el proceso</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="23"/>
        <source>Interrupted system call</source>
        <translation>Llamada al sistema interrumpida</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="24"/>
        <source>Input/output error</source>
        <translation>Error de entrada/salida</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="25"/>
        <source>No such device or address</source>
        <translation>No existe el dispositivo o la dirección</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="26"/>
        <source>Argument list too long</source>
        <translation>La lista de argumentos es demasiado larga</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="27"/>
        <source>Exec format error</source>
        <translation>Formato de ejecutable incorrecto</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="28"/>
        <source>Bad file descriptor</source>
        <translation>Descriptor de fichero erróneo</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="29"/>
        <source>No child processes</source>
        <translation>No hay ningún proceso hijo</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="30"/>
        <source>Resource temporarily unavailable</source>
        <translation>Recurso no disponible temporalmente</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="31"/>
        <source>Cannot allocate memory</source>
        <translation>No se pudo asignar memoria</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="32"/>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="33"/>
        <source>Bad address</source>
        <translation>Dirección incorrecta</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="34"/>
        <source>Device or resource busy</source>
        <translation>Dispositivo o recurso ocupado</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="35"/>
        <source>File exists</source>
        <translation>El fichero ya existe</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="36"/>
        <source>Invalid cross-device link</source>
        <translation>Enlace cruzado entre dispositivos no permitido</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="37"/>
        <source>No such device</source>
        <translation>No existe el dispositivo</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="38"/>
        <source>Not a directory</source>
        <translation>No es un directorio</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="39"/>
        <source>Is a directory</source>
        <translation>Es un directorio</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="40"/>
        <source>Invalid argument</source>
        <translation>Argumento inválido</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="41"/>
        <source>Too many open files in system</source>
        <translation>Demasiados ficheros abiertos en el sistema</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="42"/>
        <source>Too many open files</source>
        <translation>Demasiados ficheros abiertos</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="43"/>
        <source>Text file busy</source>
        <translation>El fichero de texto está ocupado</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="44"/>
        <source>File too large</source>
        <translation>Fichero demasiado grande</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="45"/>
        <source>No space left on device</source>
        <translation>No queda espacio en el dispositivo</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="46"/>
        <source>Read-only file system</source>
        <translation>Sistema de ficheros de sólo lectura</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="47"/>
        <source>Broken pipe</source>
        <translation>Tubería rota</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="48"/>
        <source>File name too long</source>
        <translation>Nombre de fichero demasiado largo</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="49"/>
        <source>Function not implemented</source>
        <translation>Función no implementada</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="50"/>
        <source>Directory not empty</source>
        <translation>El directorio no está vacío</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="51"/>
        <source>Too many levels of symbolic links</source>
        <translation>Demasiados niveles de enlaces simbólicos</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="52"/>
        <source>Protocol error</source>
        <translation>Error de protocolo</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="53"/>
        <source>Bad message</source>
        <translation>Mensaje erróneo</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="54"/>
        <source>Message too long</source>
        <translation>Mensaje demasiado largo</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="55"/>
        <source>Socket operation on non-socket</source>
        <translation>Operación de socket en algo que no es un socket</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="56"/>
        <source>Protocol not available</source>
        <translation>Protocolo no disponible</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="57"/>
        <source>Protocol not supported</source>
        <translation>Protocolo no soportado</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="58"/>
        <source>Operation not supported</source>
        <translation>La operación no está soportada</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="59"/>
        <source>Address family not supported by protocol</source>
        <translation>Esta familia de direcciones no está soportada por el protocolo</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="60"/>
        <source>Address already in use</source>
        <translation>La dirección ya se está usando</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="61"/>
        <source>Cannot assign requested address</source>
        <translation>No se puede asignar la dirección solicitada</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="62"/>
        <source>Network is down</source>
        <translation>La red no está activa</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="63"/>
        <source>Network is unreachable</source>
        <translation>La red es inaccesible</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="64"/>
        <source>Software caused connection abort</source>
        <translation>El programa provocó el fin de la conexión</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="65"/>
        <source>Connection reset by peer</source>
        <translation>Conexión reinicializada por la máquina remota</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="66"/>
        <source>No buffer space available</source>
        <translation>No queda espacio para memoria intermedia</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="67"/>
        <source>Transport endpoint is not connected</source>
        <translation>El otro extremo de la conexión no está conectado</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="68"/>
        <source>Connection timed out</source>
        <translation>Expiró el tiempo de conexión</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="69"/>
        <source>Connection refused</source>
        <translation>Conexión rehusada</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="70"/>
        <source>No route to host</source>
        <translation>No existe ninguna ruta hasta el host</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="71"/>
        <source>Disk quota exceeded</source>
        <translation>Se ha excedido la cuota de disco</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="85"/>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>quorvel::AppController</name>
    <message>
        <location filename="../controllers/app_controller.cpp" line="549"/>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../controllers/app_controller.cpp" line="549"/>
        <source>Could not open URL %1 in your browser.</source>
        <translation>No se ha podido abrir la URL %1 en tu navegador.</translation>
    </message>
</context>
<context>
    <name>quorvel::AppUpdater</name>
    <message>
        <location filename="../services/app_updater.cpp" line="120"/>
        <source>Updating to %1</source>
        <translation>Actualizando a la versión %1</translation>
    </message>
    <message>
        <location filename="../services/app_updater.cpp" line="267"/>
        <source>The package&apos;s signature could not be fetched: %1</source>
        <translation>No se ha podido obtener la firma del paquete: %1</translation>
    </message>
    <message>
        <location filename="../services/app_updater.cpp" line="328"/>
        <location filename="../services/app_updater.cpp" line="347"/>
        <source>Update downloaded</source>
        <translation>Actualización descargada</translation>
    </message>
    <message>
        <location filename="../services/app_updater.cpp" line="331"/>
        <source>Version %1 was downloaded and its signature checked. Install it with your system&apos;s package tools:
%2
or open it in your desktop&apos;s software installer.</source>
        <translation>Se ha descargado la versión %1 y se ha comprobado su firma. Instálala con las herramientas de paquetes de tu sistema:
%2
o ábrela en el instalador de software de tu escritorio.</translation>
    </message>
    <message>
        <location filename="../services/app_updater.cpp" line="334"/>
        <source>Packages for other systems: %1</source>
        <translation>Paquetes para otros sistemas: %1</translation>
    </message>
    <message>
        <location filename="../services/app_updater.cpp" line="335"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../services/app_updater.cpp" line="335"/>
        <source>Open in software installer</source>
        <translation>Abrir en el instalador de software</translation>
    </message>
    <message>
        <location filename="../services/app_updater.cpp" line="348"/>
        <source>No software installer opened %1. Install it with your system&apos;s package tools:
%2</source>
        <translation>Ningún instalador de software ha abierto %1. Instálalo con las herramientas de paquetes de tu sistema:
%2</translation>
    </message>
    <message>
        <location filename="../services/app_updater.cpp" line="354"/>
        <source>Failed to launch %1</source>
        <translation>No se ha podido iniciar %1</translation>
    </message>
    <message>
        <location filename="../services/app_updater.cpp" line="364"/>
        <source>Update failed</source>
        <translation>Error en la actualización</translation>
    </message>
    <message>
        <location filename="../services/app_updater.cpp" line="302"/>
        <source>The downloaded file is not a Debian package and was removed: %1</source>
        <translation>El archivo descargado no es un paquete Debian y se ha eliminado: %1</translation>
    </message>
    <message>
        <location filename="../services/app_updater.cpp" line="309"/>
        <source>The downloaded package is not the offered update and was removed: it holds %1 %2, where %3 %4, newer than %5, was offered.</source>
        <translation>El paquete descargado no es la actualización ofrecida y se ha eliminado: contiene %1 %2, cuando se ofrecía %3 %4, más reciente que %5.</translation>
    </message>
</context>
<context>
    <name>quorvel::DiagnosticTest</name>
    <message>
        <location filename="../diagnostics/diagnostic_test.cpp" line="117"/>
        <source>DNS resolution timed out</source>
        <translation>Se ha agotado el tiempo de resolución DNS</translation>
    </message>
    <message>
        <location filename="../diagnostics/diagnostic_test.cpp" line="150"/>
        <source>Host %1 lookup failed: %2</source>
        <translation>Error al buscar el host %1: %2</translation>
    </message>
</context>
<context>
    <name>quorvel::DiagnosticsController</name>
    <message>
        <location filename="../diagnostics/diagnostics_controller.cpp" line="205"/>
        <source>Monitoring started</source>
        <translation>Monitorización iniciada</translation>
    </message>
    <message>
        <location filename="../diagnostics/diagnostics_controller.cpp" line="205"/>
        <source>Monitoring stopped</source>
        <translation>Monitorización detenida</translation>
    </message>
</context>
<context>
    <name>quorvel::DnsTest</name>
    <message>
        <location filename="../diagnostics/dns_test.cpp" line="86"/>
        <source>Cannot determine the system DNS servers</source>
        <translation>No se pueden determinar los servidores DNS del sistema</translation>
    </message>
    <message>
        <location filename="../diagnostics/dns_test.cpp" line="127"/>
        <source>Local Network</source>
        <translation>Red local</translation>
    </message>
    <message>
        <location filename="../diagnostics/dns_test.cpp" line="128"/>
        <source>Local DNS server</source>
        <translation>Servidor DNS local</translation>
    </message>
    <message>
        <location filename="../diagnostics/dns_test.cpp" line="133"/>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <location filename="../diagnostics/dns_test.cpp" line="190"/>
        <source>DNS resolution is not working, check your DNS configuration</source>
        <translation>La resolución DNS no funciona; revisa tu configuración de DNS</translation>
    </message>
</context>
<context>
    <name>quorvel::FileDownloader</name>
    <message>
        <location filename="../storage/file_downloader.cpp" line="28"/>
        <source>The download is larger than %1 bytes</source>
        <translation>La descarga supera los %1 bytes</translation>
    </message>
    <message>
        <location filename="../storage/file_downloader.cpp" line="80"/>
        <location filename="../storage/file_downloader.cpp" line="188"/>
        <source>Network error %1: %2</source>
        <translation>Error de red %1: %2</translation>
    </message>
    <message>
        <location filename="../storage/file_downloader.cpp" line="133"/>
        <source>The download is larger than the %1 bytes announced</source>
        <translation>La descarga supera los %1 bytes anunciados</translation>
    </message>
    <message>
        <location filename="../storage/file_downloader.cpp" line="110"/>
        <source>The download stopped to keep %1 MB free on the disk of %2</source>
        <translation>La descarga se ha detenido para dejar %1 MB libres en el disco de %2</translation>
    </message>
</context>
<context>
    <name>quorvel::FpsBoostController</name>
    <message>
        <location filename="../pcboost/fps_boost_controller.cpp" line="583"/>
        <source>no network adapter here lets Energy-Efficient Ethernet be switched</source>
        <translation>ningún adaptador de red de este equipo permite cambiar Energy-Efficient Ethernet</translation>
    </message>
    <message>
        <location filename="../pcboost/fps_boost_controller.cpp" line="587"/>
        <source>the power profile needs power-profiles-daemon, which does not answer</source>
        <translation>el perfil de energía necesita power-profiles-daemon, que no responde</translation>
    </message>
    <message>
        <location filename="../pcboost/fps_boost_controller.cpp" line="592"/>
        <source>not available on this system</source>
        <translation>no disponible en este sistema</translation>
    </message>
</context>
<context>
    <name>quorvel::GamePageController</name>
    <message>
        <location filename="../controllers/game_page_route_diagram.cpp" line="85"/>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <location filename="../controllers/game_page_route_diagram.cpp" line="241"/>
        <source>IPv6 route</source>
        <translation>Ruta IPv6</translation>
    </message>
    <message>
        <location filename="../controllers/game_page_route_diagram.cpp" line="241"/>
        <source>IPv4 route</source>
        <translation>Ruta IPv4</translation>
    </message>
    <message>
        <location filename="../controllers/game_page_app_selection.cpp" line="314"/>
        <source>Routes</source>
        <translation>Rutas</translation>
    </message>
    <message>
        <location filename="../controllers/game_page_route_choice.cpp" line="161"/>
        <source>Routes configuration</source>
        <translation>Configuración de rutas</translation>
    </message>
</context>
<context>
    <name>quorvel::GeneralSettingsController</name>
    <message>
        <location filename="../controllers/general_settings_controller.cpp" line="162"/>
        <source>Netfilter is not available</source>
        <translation>Netfilter no está disponible</translation>
    </message>
    <message>
        <location filename="../controllers/general_settings_controller.cpp" line="163"/>
        <source>Netfilter is not available: %1</source>
        <translation>Netfilter no está disponible: %1</translation>
    </message>
    <message>
        <location filename="../controllers/general_settings_controller.cpp" line="170"/>
        <source>The TUN pair is not available</source>
        <translation>El par TUN no está disponible</translation>
    </message>
    <message>
        <location filename="../controllers/general_settings_controller.cpp" line="171"/>
        <source>The TUN pair is not available: %1</source>
        <translation>El par TUN no está disponible: %1</translation>
    </message>
    <message>
        <location filename="../controllers/general_settings_controller.cpp" line="204"/>
        <source>Cannot change packet redirection method</source>
        <translation>No se puede cambiar el método de redirección de paquetes</translation>
    </message>
    <message>
        <location filename="../controllers/general_settings_controller.cpp" line="211"/>
        <source>Restart needed</source>
        <translation>Reinicio necesario</translation>
    </message>
    <message>
        <location filename="../controllers/general_settings_controller.cpp" line="211"/>
        <source>Please restart the system to use the NDIS driver</source>
        <translation>Reinicia el sistema para usar el controlador NDIS</translation>
    </message>
    <message>
        <location filename="../controllers/general_settings_controller.cpp" line="212"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../controllers/general_settings_controller.cpp" line="212"/>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <location filename="../controllers/general_settings_controller.cpp" line="234"/>
        <source>Netfilter cannot be chosen now: %1</source>
        <translation>Netfilter no se puede elegir ahora: %1</translation>
    </message>
    <message>
        <location filename="../controllers/general_settings_controller.cpp" line="342"/>
        <source>Cannot modify startup</source>
        <translation>No se puede cambiar el inicio automático</translation>
    </message>
</context>
<context>
    <name>quorvel::LoginController</name>
    <message>
        <location filename="../login/login_flow.cpp" line="104"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../login/login_flow.cpp" line="275"/>
        <source>Logging in</source>
        <translation>Iniciando sesión</translation>
    </message>
    <message>
        <location filename="../login/login_progress.cpp" line="94"/>
        <source>Loading apps</source>
        <translation>Cargando apps</translation>
    </message>
    <message>
        <location filename="../login/login_progress.cpp" line="97"/>
        <source>Loading configuration</source>
        <translation>Cargando configuración</translation>
    </message>
</context>
<context>
    <name>quorvel::MessageDialog</name>
    <message>
        <location filename="../app/error_interface.cpp" line="113"/>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <location filename="../app/error_interface.cpp" line="114"/>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>quorvel::NetworkMapController</name>
    <message>
        <location filename="../login/network_map_controller.cpp" line="208"/>
        <source>(Routes:</source>
        <translation>(Rutas:</translation>
    </message>
    <message>
        <location filename="../login/network_map_controller.cpp" line="263"/>
        <source>Could not discover network by using %1 because your ISP limits number of request.</source>
        <translation>No se ha podido descubrir la red con %1 porque tu proveedor limita el número de solicitudes.</translation>
    </message>
    <message>
        <location filename="../login/network_map_controller.cpp" line="265"/>
        <source>Change the method to %1 and try again?</source>
        <translation>¿Cambiar el método a %1 y volver a intentarlo?</translation>
    </message>
</context>
<context>
    <name>quorvel::QuorvelApp</name>
    <message>
        <location filename="../app/quorvel_app_connections.cpp" line="213"/>
        <source>Running: %1 (%2)</source>
        <translation>En ejecución: %1 (%2)</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_connections.cpp" line="288"/>
        <source>Connected rejected</source>
        <translation>Conexión rechazada</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="156"/>
        <source>Restart needed</source>
        <translation>Reinicio necesario</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="156"/>
        <source>Please restart the system to use the NDIS driver</source>
        <translation>Reinicia el sistema para usar el controlador NDIS</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="157"/>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="235"/>
        <location filename="../app/quorvel_app_stop.cpp" line="97"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="157"/>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="169"/>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="174"/>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="315"/>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="325"/>
        <source>Proxy error</source>
        <translation>Error del proxy</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="170"/>
        <source>Game traffic cannot be captured: %1</source>
        <translation>No se puede capturar el tráfico de los juegos: %1</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="174"/>
        <source>No packet redirection methods available</source>
        <translation>No hay métodos de redirección de paquetes disponibles</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="179"/>
        <source>Starting Proxy</source>
        <translation>Iniciando el proxy</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="232"/>
        <location filename="../app/quorvel_app_stop.cpp" line="94"/>
        <source>Turn off Quorvel optimization</source>
        <translation>Desactivar la optimización de Quorvel</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="233"/>
        <location filename="../app/quorvel_app_stop.cpp" line="95"/>
        <source>All active connections will be stopped. You won’t be able to optimize any applications until the toggle is turned back on.</source>
        <translation>Se detendrán todas las conexiones activas. No podrás optimizar ninguna aplicación hasta que vuelvas a activar el interruptor.</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="235"/>
        <location filename="../app/quorvel_app_stop.cpp" line="97"/>
        <source>Do you want to continue?</source>
        <translation>¿Quieres continuar?</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="235"/>
        <location filename="../app/quorvel_app_stop.cpp" line="97"/>
        <source>Yes, turn off?</source>
        <translation>Sí, desactivar</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="241"/>
        <location filename="../app/quorvel_app_stop.cpp" line="158"/>
        <source>Stopping Proxy</source>
        <translation>Deteniendo el proxy</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="298"/>
        <source>Changing Packet Redirection</source>
        <translation>Cambiando la redirección de paquetes</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="299"/>
        <source>to %1</source>
        <translation>a %1</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="326"/>
        <source>Quorvel driver is not installed or failed to load. Please reboot your machine and reinstall Quorvel, if the error persists, contact our support.</source>
        <translation>El controlador de Quorvel no está instalado o no se ha podido cargar. Reinicia el equipo y vuelve a instalar Quorvel; si el error continúa, contacta con nuestro soporte.</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="336"/>
        <source>Proxy is inactive</source>
        <translation>El proxy está inactivo</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="340"/>
        <source>Seems that a Firewall is blocking Quorvel driver. The packet redirection method will be changed in an attempt to solve the problem.</source>
        <translation>Parece que un cortafuegos está bloqueando el controlador de Quorvel. Se cambiará el método de redirección de paquetes para intentar solucionar el problema.</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="348"/>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="352"/>
        <source>Firewall blocked Quorvel.</source>
        <translation>El cortafuegos ha bloqueado Quorvel.</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="353"/>
        <source>Please disable Firewall or add Quorvel to exceptions. If error persist contact our support.</source>
        <translation>Desactiva el cortafuegos o añade Quorvel a las excepciones. Si el error continúa, contacta con nuestro soporte.</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="365"/>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="365"/>
        <source>A bad driver version was detected. Please reinstall Quorvel, and if the problem persists, contact our support.</source>
        <translation>Se ha detectado una versión incorrecta del controlador. Vuelve a instalar Quorvel y, si el problema continúa, contacta con nuestro soporte.</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_stop.cpp" line="88"/>
        <source>Closing Quorvel</source>
        <translation>Cerrando Quorvel</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_stop.cpp" line="301"/>
        <source>Your session has expired. Please log in again.</source>
        <translation>Tu sesión ha caducado. Vuelve a iniciar sesión.</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_stop.cpp" line="315"/>
        <source>Your password has expired. Please set a new one.</source>
        <translation>Tu contraseña ha caducado. Crea una nueva.</translation>
    </message>
</context>
<context>
    <name>quorvel::Speedtest</name>
    <message>
        <location filename="../diagnostics/speedtest_run.cpp" line="190"/>
        <source>Could not resolve the test server address</source>
        <translation>No se ha podido resolver la dirección del servidor de prueba</translation>
    </message>
    <message>
        <location filename="../diagnostics/speedtest_run.cpp" line="329"/>
        <source>No data transferred during the download test</source>
        <translation>No se han transferido datos durante el test de descarga</translation>
    </message>
    <message>
        <location filename="../diagnostics/speedtest_run.cpp" line="343"/>
        <source>The download pre-test failed</source>
        <translation>Ha fallado la prueba previa de descarga</translation>
    </message>
    <message>
        <location filename="../diagnostics/speedtest_run.cpp" line="401"/>
        <source>No data transferred during the upload test</source>
        <translation>No se han transferido datos durante el test de subida</translation>
    </message>
    <message>
        <location filename="../diagnostics/speedtest_run.cpp" line="415"/>
        <source>The upload pre-test failed</source>
        <translation>Ha fallado la prueba previa de subida</translation>
    </message>
    <message>
        <location filename="../diagnostics/speedtest_selection.cpp" line="62"/>
        <location filename="../diagnostics/speedtest_selection.cpp" line="85"/>
        <source>Could not retrieve the speedtest configuration</source>
        <translation>No se ha podido obtener la configuración del test de velocidad</translation>
    </message>
    <message>
        <location filename="../diagnostics/speedtest_selection.cpp" line="79"/>
        <source>The speedtest configuration is larger than %1 bytes</source>
        <translation>La configuración del test de velocidad supera los %1 bytes</translation>
    </message>
    <message>
        <location filename="../diagnostics/speedtest_selection.cpp" line="94"/>
        <source>Invalid speedtest configuration</source>
        <translation>Configuración del test de velocidad no válida</translation>
    </message>
    <message>
        <location filename="../diagnostics/speedtest_selection.cpp" line="160"/>
        <source>No test servers could be retrieved</source>
        <translation>No se ha podido obtener ningún servidor de prueba</translation>
    </message>
    <message>
        <location filename="../diagnostics/speedtest_selection.cpp" line="200"/>
        <location filename="../diagnostics/speedtest_selection.cpp" line="258"/>
        <source>Test servers did not respond</source>
        <translation>Los servidores de prueba no han respondido</translation>
    </message>
</context>
<context>
    <name>quorvel::SsoFlow</name>
    <message>
        <location filename="../login/sso_flow.cpp" line="46"/>
        <source>Cannot listen for the sign-in redirect on port %1</source>
        <translation>No se puede escuchar la redirección de inicio de sesión en el puerto %1</translation>
    </message>
    <message>
        <location filename="../login/sso_flow.cpp" line="53"/>
        <source>Authentication successful. You may close this page and go back to the Quorvel app</source>
        <translation>Autenticación correcta. Puedes cerrar esta página y volver a la app de Quorvel</translation>
    </message>
</context>
<context>
    <name>quorvel::TrafficShaper</name>
    <message>
        <location filename="../shaper/socket_shaping.cpp" line="92"/>
        <source>Traffic shaping has no effect on this platform: no network interface carries a default route</source>
        <translation>La gestión de tráfico no tiene efecto en esta plataforma: ninguna interfaz de red tiene una ruta predeterminada</translation>
    </message>
    <message>
        <location filename="../shaper/socket_shaping.cpp" line="118"/>
        <source>Traffic shaping has no effect: %1</source>
        <translation>La gestión de tráfico no tiene efecto: %1</translation>
    </message>
    <message>
        <location filename="../shaper/socket_shaping.cpp" line="125"/>
        <source>Traffic shaping has no effect on this platform: the traffic control of the network interfaces could not be set up</source>
        <translation>La gestión de tráfico no tiene efecto en esta plataforma: no se ha podido configurar el control de tráfico de las interfaces de red</translation>
    </message>
    <message>
        <location filename="../shaper/traffic_shaper_flow_control.cpp" line="123"/>
        <source>The traffic shaper could not set up traffic control on the network devices (%1). The log says more.</source>
        <translation>La gestión de tráfico no pudo configurar el control de tráfico de los dispositivos de red (%1). El registro da más detalles.</translation>
    </message>
    <message>
        <location filename="../shaper/socket_shaping.cpp" line="142"/>
        <source>Traffic shaping has no effect on some network interfaces: %1</source>
        <translation>La gestión de tráfico no tiene efecto en algunas interfaces de red: %1</translation>
    </message>
</context>
<context>
    <name>quorvel::TrafficShaperModel</name>
    <message>
        <location filename="../shaper/traffic_shaper_model.cpp" line="244"/>
        <source>System processes</source>
        <translation>Procesos del sistema</translation>
    </message>
</context>
<context>
    <name>quorvel::WinpkFilterThread</name>
    <message>
        <location filename="../proxy/winpk_filter_loop.cpp" line="303"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
</TS>
