<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>AboutQuorvel</name>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/AboutQuorvel.qml" line="16"/>
        <source>Apps added in the Last Month</source>
        <translation>上月新增应用</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/AboutQuorvel.qml" line="17"/>
        <source>Total apps Supported</source>
        <translation>支持的应用总数</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/AboutQuorvel.qml" line="18"/>
        <source>Total Connections This Week</source>
        <translation>本周连接总数</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/AboutQuorvel.qml" line="19"/>
        <source>Number of Servers</source>
        <translation>服务器数量</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/AboutQuorvel.qml" line="58"/>
        <source>About Quorvel</source>
        <translation>关于 Quorvel</translation>
    </message>
</context>
<context>
    <name>AddAppDrawer</name>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="75"/>
        <source>Allow list updated!</source>
        <translation>白名单已更新！</translation>
    </message>
    <message numerus="yes">
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="76"/>
        <source>%n App(s) added in allow list.</source>
        <translation>
            <numerusform>已将 %n 个应用添加到白名单。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="120"/>
        <source>Add app</source>
        <translation>添加应用</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="129"/>
        <source>Keep your essential apps untouched</source>
        <translation>重要应用不做清理</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="154"/>
        <source>Running process</source>
        <translation>运行中的进程</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="160"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="457"/>
        <source>Browse file</source>
        <translation>浏览文件</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="209"/>
        <source>Choose from active processes</source>
        <translation>从活动进程中选择</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="436"/>
        <source>Select a program file or drag &amp; drop it here</source>
        <translation>选择程序文件，或将其拖放到此处</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="477"/>
        <source>Select a program file</source>
        <translation>选择程序文件</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="656"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="685"/>
        <source>Add to allow list</source>
        <translation>添加到白名单</translation>
    </message>
</context>
<context>
    <name>AdvancedConfigurationPopUp</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="70"/>
        <source>Use local routes first</source>
        <translation>优先使用本地线路</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="71"/>
        <source>Quorvel will give preference to routes from your location</source>
        <translation>Quorvel 将优先使用你所在位置的线路</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="75"/>
        <source>Prefer IPv6 routes</source>
        <translation>优先使用 IPv6 线路</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="76"/>
        <source>Quorvel will give preference to IPv6 routes</source>
        <translation>Quorvel 将优先使用 IPv6 线路</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="106"/>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="113"/>
        <source>Download from Quorvel CDN</source>
        <translation>从 Quorvel CDN 下载</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="143"/>
        <source>Use specific game server</source>
        <translation>使用指定游戏服务器</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="165"/>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="222"/>
        <source>Parallel routes</source>
        <translation>并行线路</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="189"/>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="246"/>
        <source>TCP Routes</source>
        <translation>TCP 线路</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="201"/>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="258"/>
        <source>UDP Routes</source>
        <translation>UDP 线路</translation>
    </message>
</context>
<context>
    <name>AmazonServersListModel</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="41"/>
        <source>US West</source>
        <translation>美国西部</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="43"/>
        <source>N. California / us-west-1</source>
        <translation>加州北部 / us-west-1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="45"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="52"/>
        <source>NA</source>
        <translation>北美</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="48"/>
        <source>US East</source>
        <translation>美国东部</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="50"/>
        <source>N. Virginia / us-east-1</source>
        <translation>弗吉尼亚北部 / us-east-1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="55"/>
        <source>Europe West</source>
        <translation>欧洲西部</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="57"/>
        <source>Ireland / eu-west-1</source>
        <translation>爱尔兰 / eu-west-1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="59"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="66"/>
        <source>EU</source>
        <translation>欧洲</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="62"/>
        <source>Europe Central</source>
        <translation>欧洲中部</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="64"/>
        <source>Frankfurt / eu-central-1</source>
        <translation>法兰克福 / eu-central-1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="69"/>
        <source>Asia Pacific NE</source>
        <translation>亚太东北部</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="71"/>
        <source>Tokyo / ap-northeast-1</source>
        <translation>东京 / ap-northeast-1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="73"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="101"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="108"/>
        <source>AS</source>
        <translation>亚洲</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="76"/>
        <source>South America</source>
        <translation>南美</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="80"/>
        <source>SA</source>
        <translation>南美</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="83"/>
        <source>Africa</source>
        <translation>非洲</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="85"/>
        <source>Cape Town / af-south-1</source>
        <translation>开普敦 / af-south-1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="87"/>
        <source>AF</source>
        <translation>非洲</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="90"/>
        <source>Middle East</source>
        <translation>中东</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="92"/>
        <source>Bahrain / me-south-1</source>
        <translation>巴林 / me-south-1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="94"/>
        <source>ME</source>
        <translation>中东</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="97"/>
        <source>Asia Pacific S</source>
        <translation>亚太南部</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="99"/>
        <source>Mumbai / ap-south-1</source>
        <translation>孟买 / ap-south-1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="104"/>
        <source>Asia Pacific SE</source>
        <translation>亚太东南部</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="106"/>
        <source>Sydney / ap-southeast-2</source>
        <translation>悉尼 / ap-southeast-2</translation>
    </message>
</context>
<context>
    <name>AppsRegistry</name>
    <message>
        <location filename="../app/quorvel_app_app_status.cpp" line="22"/>
        <location filename="../storage/apps_registry.cpp" line="55"/>
        <source>Apps registry error</source>
        <translation>应用注册表错误</translation>
    </message>
</context>
<context>
    <name>AsiaQuestionLoader</name>
    <message>
        <location filename="../qml/quorvel/content/dialogs/AsiaQuestionLoader.qml" line="18"/>
        <source>Connection rules have been updated</source>
        <translation>连接规则已更新</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/AsiaQuestionLoader.qml" line="20"/>
        <source>We have updated our network regions for Asia and Oceania.</source>
        <translation>我们更新了亚洲和大洋洲的网络地区。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/AsiaQuestionLoader.qml" line="21"/>
        <source>With the introduction of Oceania existing rules might need to be updated. You currently have connection rules using Asia, do you wish to change it?</source>
        <translation>随着大洋洲地区的加入，现有规则可能需要更新。你目前有使用亚洲地区的连接规则，是否要更改？</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/AsiaQuestionLoader.qml" line="22"/>
        <source>Change to Oceania</source>
        <translation>更改为大洋洲</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/AsiaQuestionLoader.qml" line="23"/>
        <source>Keep Asia</source>
        <translation>保留亚洲</translation>
    </message>
</context>
<context>
    <name>BandwidthCard</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthCard.qml" line="18"/>
        <source>Based on speed test on %1</source>
        <translation>基于 %1 的测速结果</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthCard.qml" line="19"/>
        <source>Manually set on %1</source>
        <translation>于 %1 手动设置</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthCard.qml" line="38"/>
        <source>Bandwidth monitor</source>
        <translation>带宽监控</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthCard.qml" line="120"/>
        <source>Run speed test</source>
        <translation>开始测速</translation>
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
        <translation>带宽测量</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthDrawer.qml" line="293"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthDrawer.qml" line="325"/>
        <source>Ok, start test</source>
        <translation>好的，开始测试</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthDrawer.qml" line="325"/>
        <source>Apply</source>
        <translation>应用</translation>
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
        <translation>准备测试你的连接</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthIntroductionPage.qml" line="33"/>
        <source>A speed test is required to apply traffic prioritization to your network.</source>
        <translation>需要先进行测速，才能为你的网络应用流量优先级。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthIntroductionPage.qml" line="45"/>
        <source>During the test, your internet may experience temporary instability.</source>
        <translation>测试期间，你的网络可能会暂时不稳定。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthIntroductionPage.qml" line="46"/>
        <source>For more accurate results, pause downloads and avoid using other devices on the network.</source>
        <translation>为获得更准确的结果，请暂停下载，并避免网络中的其他设备占用网络。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthIntroductionPage.qml" line="47"/>
        <source>This test helps us define the best bandwidth to optimize your connection.</source>
        <translation>此测试可帮助我们确定最佳带宽，以优化你的连接。</translation>
    </message>
</context>
<context>
    <name>BandwidthMeasurementPage</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthMeasurementPage.qml" line="79"/>
        <source>Test completed</source>
        <translation>测试完成</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthMeasurementPage.qml" line="79"/>
        <source>Testing your connection...</source>
        <translation>正在测试连接…</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthMeasurementPage.qml" line="131"/>
        <source>This is the detected bandwidth for your connection.</source>
        <translation>这是检测到的连接带宽。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthMeasurementPage.qml" line="132"/>
        <source>Please wait while we measure the maximum bandwidth of your connection.</source>
        <translation>正在测量连接的最大带宽，请稍候。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthMeasurementPage.qml" line="149"/>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthMeasurementPage.qml" line="150"/>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthMeasurementPage.qml" line="201"/>
        <source>Test failed</source>
        <translation>测试失败</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthMeasurementPage.qml" line="210"/>
        <source>It could be a network issue or a temporary error.</source>
        <translation>可能是网络问题或临时错误。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthMeasurementPage.qml" line="222"/>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthMeasurementPage.qml" line="237"/>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthMeasurementPage.qml" line="274"/>
        <source>Primary network</source>
        <translation>主网络</translation>
    </message>
</context>
<context>
    <name>BannerCarousel</name>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/BannerCarousel.qml" line="23"/>
        <source>&lt;b&gt;Enter the arena!&lt;/b&gt;</source>
        <translation>&lt;b&gt;进入竞技场！&lt;/b&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/BannerCarousel.qml" line="31"/>
        <source>Join the &lt;b&gt;Quorvel Cup&lt;/b&gt;, our community tournament. &lt;br&gt; Build your team, &lt;b&gt;sign up&lt;/b&gt; and play &lt;br&gt;&lt;br&gt;&lt;b&gt;Quorvel Cup:&lt;/b&gt; play, compete, have fun!</source>
        <translation>加入我们的社区锦标赛 &lt;b&gt;Quorvel Cup&lt;/b&gt;。&lt;br&gt; 组建队伍、&lt;b&gt;报名&lt;/b&gt;参赛 &lt;br&gt;&lt;br&gt;&lt;b&gt;Quorvel Cup：&lt;/b&gt;开玩、竞技、尽享乐趣！</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/BannerCarousel.qml" line="260"/>
        <source>For you</source>
        <translation>为你推荐</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/BannerCarousel.qml" line="364"/>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
</context>
<context>
    <name>BlurDialogLoader</name>
    <message>
        <location filename="../qml/quorvel/content/dialogs/BlurDialogLoader.qml" line="10"/>
        <source>Checking for Updates...</source>
        <translation>正在检查更新…</translation>
    </message>
</context>
<context>
    <name>CardServerSelection</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection/CardServerSelection.qml" line="95"/>
        <source>Recommended</source>
        <translation>推荐</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection/CardServerSelection.qml" line="95"/>
        <source>Not Available</source>
        <translation>不可用</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection/CardServerSelection.qml" line="121"/>
        <source>This Game does not have %1 server selection.</source>
        <translation>此游戏不支持%1服务器选择。</translation>
    </message>
</context>
<context>
    <name>CardsConnectionDelegate</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/CardsConnectionDelegate.qml" line="19"/>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/CardsConnectionDelegate.qml" line="20"/>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/CardsConnectionDelegate.qml" line="21"/>
        <source>Community Server</source>
        <translation>社区服务器</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/CardsConnectionDelegate.qml" line="91"/>
        <source>Choose another server</source>
        <translation>选择其他服务器</translation>
    </message>
</context>
<context>
    <name>ChipComponent</name>
    <message>
        <location filename="../qml/quorvel/content/components/ChipComponent/ChipComponent.qml" line="11"/>
        <source>Default</source>
        <translation>默认</translation>
    </message>
</context>
<context>
    <name>ComboboxRoutes</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ComboboxRoutes.qml" line="61"/>
        <source>TCP Protocol</source>
        <translation>TCP 协议</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ComboboxRoutes.qml" line="61"/>
        <source>UDP Protocol</source>
        <translation>UDP 协议</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ComboboxRoutes.qml" line="63"/>
        <source>The connection-oriented protocol provides reliable communication with many features.</source>
        <translation>面向连接的协议，功能丰富，通信可靠。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ComboboxRoutes.qml" line="64"/>
        <source>Connectionless real-time transport protocol offers faster communication process but poor reliability.</source>
        <translation>无连接的实时传输协议，通信速度更快，但可靠性较差。</translation>
    </message>
</context>
<context>
    <name>CommunityServers</name>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="20"/>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="21"/>
        <source>Adventure</source>
        <translation>冒险</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="22"/>
        <source>Arcade</source>
        <translation>街机</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="23"/>
        <source>ARPG</source>
        <translation>ARPG</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="24"/>
        <source>Battle Royale</source>
        <translation>大逃杀</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="25"/>
        <source>Card</source>
        <translation>卡牌</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="26"/>
        <source>Co-Op</source>
        <translation>合作</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="27"/>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="28"/>
        <source>Fight</source>
        <translation>格斗</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="29"/>
        <source>Hack and Slash</source>
        <translation>砍杀</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="30"/>
        <source>Horror</source>
        <translation>恐怖</translation>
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
        <translation>竞速</translation>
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
        <translation>沙盒</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="37"/>
        <source>Shooter</source>
        <translation>射击</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="38"/>
        <source>Simulation</source>
        <translation>模拟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="39"/>
        <source>Soulslike</source>
        <translation>类魂</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="40"/>
        <source>Sport</source>
        <translation>体育</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="41"/>
        <source>Strategy</source>
        <translation>策略</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="42"/>
        <source>Survivor</source>
        <translation>生存</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="43"/>
        <source>Tower Defense</source>
        <translation>塔防</translation>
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
        <translation>回合制</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="47"/>
        <source>VR</source>
        <translation>VR</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="72"/>
        <source>Community Servers</source>
        <translation>社区服务器</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="108"/>
        <source>Want your server here?</source>
        <translation>想让你的服务器出现在这里？</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="178"/>
        <source>No results</source>
        <translation>无结果</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="179"/>
        <source>Nothing matched your search or filters.</source>
        <translation>没有符合搜索或筛选条件的结果。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="180"/>
        <source>Explore other options. &lt;a href=&quot;#&quot;&gt;View all games&lt;/a&gt;</source>
        <translation>看看其他选项。&lt;a href=&quot;#&quot;&gt;查看所有游戏&lt;/a&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="18"/>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="383"/>
        <source>Newest</source>
        <translation>最新</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="20"/>
        <source>Recent</source>
        <translation>最近</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="22"/>
        <source>Favorites</source>
        <translation>收藏</translation>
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
        <translation>探索并开玩</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="73"/>
        <source>Play on the best community servers with free Quorvel optimization, ensuring better network performance for private games.</source>
        <translation>在最好的社区服务器上畅玩，享受免费的 Quorvel 优化，让私人对局也拥有更好的网络表现。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="89"/>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="168"/>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="323"/>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="357"/>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServerCard.qml" line="302"/>
        <source>Official website</source>
        <translation>官方网站</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServerCard.qml" line="353"/>
        <source>Optimize server</source>
        <translation>优化服务器</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServerCard.qml" line="393"/>
        <source>Configure</source>
        <translation>配置</translation>
    </message>
</context>
<context>
    <name>CommunityServersFilterBar</name>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="228"/>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="249"/>
        <source>Region</source>
        <translation>地区</translation>
    </message>
</context>
<context>
    <name>ConnectionBar</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/ConnectionBar.qml" line="87"/>
        <source>Connections</source>
        <translation>连接</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/ConnectionBar.qml" line="110"/>
        <source>Go to Connections</source>
        <translation>前往连接</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/ConnectionBar.qml" line="205"/>
        <source>Add</source>
        <translation>添加</translation>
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
        <translation>%1 连接详情</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="69"/>
        <source>General status</source>
        <translation>总体状态</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="72"/>
        <source>Quorvel server</source>
        <translation>Quorvel 服务器</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="75"/>
        <source>Game server</source>
        <translation>游戏服务器</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="78"/>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="81"/>
        <source>Protocol / Port</source>
        <translation>协议 / 端口</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="92"/>
        <source>Ping</source>
        <translation>延迟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="95"/>
        <source>Last ping</source>
        <translation>最近延迟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="98"/>
        <source>Average ping</source>
        <translation>平均延迟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="101"/>
        <source>Higher ping</source>
        <translation>最高延迟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="104"/>
        <source>Lower ping</source>
        <translation>最低延迟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="113"/>
        <source>Data connection</source>
        <translation>数据传输</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="116"/>
        <source>Bytes sent</source>
        <translation>已发送字节</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="119"/>
        <source>Bytes received</source>
        <translation>已接收字节</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="123"/>
        <source>Jitter</source>
        <translation>抖动</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="128"/>
        <source>Packet loss</source>
        <translation>丢包</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="159"/>
        <source>Ping chart</source>
        <translation>延迟图表</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="166"/>
        <source>Route details</source>
        <translation>线路详情</translation>
    </message>
    <message>
        <location filename="../models/connection_details.cpp" line="141"/>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>ConnectionPage</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/ConnectionPage.qml" line="11"/>
        <source>Connections</source>
        <translation>连接</translation>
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
        <translation>应用</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="92"/>
        <source>Quorvel Server</source>
        <translation>Quorvel 服务器</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="92"/>
        <source>Game Server</source>
        <translation>游戏服务器</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="92"/>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="92"/>
        <source>Sent</source>
        <translation>已发送</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="93"/>
        <source>Received</source>
        <translation>已接收</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="93"/>
        <source>Ping</source>
        <translation>延迟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="93"/>
        <source>Details</source>
        <translation>详情</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="406"/>
        <source>Multi internet inactive</source>
        <translation>多网络未激活</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="406"/>
        <source>Multi internet enabled</source>
        <translation>多网络已启用</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="408"/>
        <source>Needs attention. Only one interface with active service; Multi Internet is currently inactive. You need 2+ interfaces.</source>
        <translation>需要注意：只有一个接口有可用服务，多网络目前未激活。你需要 2 个或更多接口。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="409"/>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>我们正在同时使用多个连接来优化你的应用，避免会话中断。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="460"/>
        <source>Connection details</source>
        <translation>连接详情</translation>
    </message>
</context>
<context>
    <name>ConnectionsModel</name>
    <message>
        <location filename="../models/connections_model.cpp" line="331"/>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>ConnectionsState</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsState.qml" line="26"/>
        <source>No active connections</source>
        <translation>没有活动连接</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsState.qml" line="27"/>
        <source>Optimize for better performance. Data will appear.</source>
        <translation>开始优化以获得更好的性能，数据将显示在这里。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsState.qml" line="28"/>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</source>
        <translation>需要指导？&lt;a href=&quot;#&quot;&gt; 教程 &lt;/a&gt;</translation>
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
        <translation>服务器无响应</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSection.qml" line="235"/>
        <source>Server communication unavailable for this region</source>
        <translation>无法与该地区的服务器通信</translation>
    </message>
</context>
<context>
    <name>ContinentSelection</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml" line="115"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml" line="182"/>
        <source>Where do you want to check the ping?</source>
        <translation>你想在哪里检测延迟？</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml" line="183"/>
        <source>Select which game and server to analyze. Uncheck any you don&apos;t need, or keep all selected to check all available servers.</source>
        <translation>选择要分析的游戏和服务器。取消勾选不需要的项目，或保持全选以检测所有可用服务器。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml" line="210"/>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message numerus="yes">
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml" line="279"/>
        <source>%n available server region(s)</source>
        <translation>
            <numerusform>%n 个可用服务器地区</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml" line="309"/>
        <source>Change game</source>
        <translation>更换游戏</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml" line="371"/>
        <source>Server region</source>
        <translation>服务器地区</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml" line="393"/>
        <source>Server locations</source>
        <translation>服务器位置</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml" line="554"/>
        <source>Ping measurement unavailable</source>
        <translation>无法测量延迟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml" line="555"/>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>可能是服务器问题或临时错误，请稍后重试。</translation>
    </message>
</context>
<context>
    <name>CustomComboboxPingChart</name>
    <message>
        <location filename="../qml/quorvel/content/components/RttChart/CustomComboboxPingChart.qml" line="23"/>
        <source>1 min</source>
        <translation>1 分钟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/RttChart/CustomComboboxPingChart.qml" line="27"/>
        <source>5 min</source>
        <translation>5 分钟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/RttChart/CustomComboboxPingChart.qml" line="31"/>
        <source>15 min</source>
        <translation>15 分钟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/RttChart/CustomComboboxPingChart.qml" line="35"/>
        <source>30 min</source>
        <translation>30 分钟</translation>
    </message>
</context>
<context>
    <name>CustomComboboxServerProtocol</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/CustomComboboxServerProtocol.qml" line="35"/>
        <source>Server Protocol</source>
        <translation>服务器协议</translation>
    </message>
</context>
<context>
    <name>CustomLegend</name>
    <message>
        <location filename="../qml/quorvel/content/components/RttChart/CustomLegend.qml" line="25"/>
        <source>Actual ping</source>
        <translation>实际延迟</translation>
    </message>
</context>
<context>
    <name>DNSOptimizerTab</name>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="21"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="202"/>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="22"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="203"/>
        <source>Fair</source>
        <translation>一般</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="23"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="204"/>
        <source>Poor</source>
        <translation>较差</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="24"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="67"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="205"/>
        <source>Unresponsive</source>
        <translation>无响应</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="25"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="63"/>
        <source>Not measured</source>
        <translation>未测量</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="30"/>
        <source>This DNS entry refers to the local/system DNS and may be cached, so its response time cannot be reliably measured.</source>
        <translation>此 DNS 条目指向本地/系统 DNS，且可能已被缓存，因此无法可靠地测量其响应时间。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="68"/>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="90"/>
        <source>Default system DNS applied!</source>
        <translation>已应用系统默认 DNS！</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="91"/>
        <source>Your DNS settings have been reset to the system default.</source>
        <translation>你的 DNS 设置已重置为系统默认值。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="92"/>
        <source>Refreshing DNS list...</source>
        <translation>正在刷新 DNS 列表…</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="92"/>
        <source>Testing all DNS servers and updating their ranks.</source>
        <translation>正在测试所有 DNS 服务器并更新排名。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="94"/>
        <source>Fastest DNS applied!</source>
        <translation>已应用最快的 DNS！</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="95"/>
        <source>Your connection is now using the fastest DNS server available.</source>
        <translation>你的连接现在正在使用最快的可用 DNS 服务器。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="96"/>
        <source>DNS applied!</source>
        <translation>DNS 已应用！</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="96"/>
        <source>Your connection is now using the selected DNS server.</source>
        <translation>你的连接现在正在使用所选的 DNS 服务器。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="98"/>
        <source>Something went wrong!</source>
        <translation>出错了！</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="99"/>
        <source>Unable to apply the DNS server. Please try again or contact support.</source>
        <translation>无法应用该 DNS 服务器。请重试或联系客服。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="180"/>
        <source>Rank DNS servers</source>
        <translation>DNS 服务器排名</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="199"/>
        <source>DNS response time</source>
        <translation>DNS 响应时间</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="200"/>
        <source>An efficient DNS speeds up address resolution, leading to faster and more stable connections.</source>
        <translation>高效的 DNS 能加快地址解析，让连接更快、更稳定。</translation>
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
        <translation>&gt; 200 ms 或无响应</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="219"/>
        <source>Updated at %1</source>
        <translation>更新于 %1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="261"/>
        <source>Run test again</source>
        <translation>重新测试</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="285"/>
        <source>Update DNS analyses</source>
        <translation>更新 DNS 分析</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="304"/>
        <source>Reset system default</source>
        <translation>恢复系统默认</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="370"/>
        <source>Testing DNS servers</source>
        <translation>正在测试 DNS 服务器</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="379"/>
        <source>This will only take a few seconds...</source>
        <translation>只需几秒钟…</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="405"/>
        <source>Unable to complete the DNS test.</source>
        <translation>无法完成 DNS 测试。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="406"/>
        <source>Something interrupted the automatic analysis.</source>
        <translation>自动分析被中断。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="407"/>
        <source>&lt;a href=&apos;#&apos;&gt;Try again&lt;/a&gt; or come back later.</source>
        <translation>&lt;a href=&apos;#&apos;&gt;重试&lt;/a&gt;或稍后再来。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="432"/>
        <source>DNS Optimizer needs systemd-resolved</source>
        <translation>DNS 优化需要 systemd-resolved</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="433"/>
        <source>DNS Optimizer is not supported on IPv6-only networks</source>
        <translation>DNS 优化不支持仅 IPv6 网络</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="435"/>
        <source>Start the systemd-resolved service to use it.</source>
        <translation>启动 systemd-resolved 服务即可使用。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="436"/>
        <source>Connect or configure your network to use IPv4 to enable it.</source>
        <translation>请连接或配置网络以使用 IPv4，即可启用。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="547"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="774"/>
        <source>Current</source>
        <translation>当前</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="578"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="805"/>
        <source>Fastest</source>
        <translation>最快</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="594"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="820"/>
        <source>Avg. response</source>
        <translation>平均响应</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="890"/>
        <source>Choose fastest</source>
        <translation>选择最快</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="890"/>
        <source>Choose</source>
        <translation>选择</translation>
    </message>
</context>
<context>
    <name>DefaultSettingsDelegate</name>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="112"/>
        <source>Language not available</source>
        <translation>语言不可用</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="117"/>
        <source>Language changed</source>
        <translation>语言已更改</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="138"/>
        <source>Restarting Proxy</source>
        <translation>正在重启代理</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="222"/>
        <source>Clear Exceptions</source>
        <translation>清除例外</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="223"/>
        <source>Reset Settings</source>
        <translation>重置设置</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="225"/>
        <source> Are you sure you want to clear those exceptions? </source>
        <translation> 确定要清除这些例外吗？ </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="226"/>
        <source>Are you sure you want to reset the settings?</source>
        <translation>确定要重置设置吗？</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="227"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="228"/>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="275"/>
        <source>Interface Language</source>
        <translation>界面语言</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="329"/>
        <source>Window Size</source>
        <translation>窗口大小</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="351"/>
        <source>Max. (1440 x 810)</source>
        <translation>最大（1440 x 810）</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="355"/>
        <source>Min. (1080 x 607)</source>
        <translation>最小（1080 x 607）</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="376"/>
        <source>Window Size changed</source>
        <translation>窗口大小已更改</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="481"/>
        <source>Automatic (Recommended)</source>
        <translation>自动（推荐）</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="484"/>
        <source>TUN pair</source>
        <translation>TUN 对</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="487"/>
        <source>Netfilter</source>
        <translation>Netfilter</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="535"/>
        <source>Select a key</source>
        <translation>选择按键</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="584"/>
        <source>You will have to restart your computer</source>
        <translation>你需要重启电脑</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="585"/>
        <source>Functionality unavailable</source>
        <translation>功能不可用</translation>
    </message>
</context>
<context>
    <name>DescriptionLeftOnboarding</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/DescriptionLeftOnboarding.qml" line="16"/>
        <source>Get to know</source>
        <translation>了解</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/DescriptionLeftOnboarding.qml" line="16"/>
        <source>Scanner</source>
        <translation>扫描器</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/DescriptionLeftOnboarding.qml" line="16"/>
        <source>Real-time</source>
        <translation>实时</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/DescriptionLeftOnboarding.qml" line="16"/>
        <source>Ping check</source>
        <translation>延迟检测</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/DescriptionLeftOnboarding.qml" line="32"/>
        <source>Discover the Network Analyzer</source>
        <translation>探索网络分析器</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/DescriptionLeftOnboarding.qml" line="104"/>
        <source>Don&apos;t show again</source>
        <translation>不再显示</translation>
    </message>
</context>
<context>
    <name>DetailsPopup</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/DetailsPopup.qml" line="38"/>
        <source>What is it?</source>
        <translation>这是什么？</translation>
    </message>
</context>
<context>
    <name>DiagnosticServer</name>
    <message>
        <location filename="../ping/diagnostic_server.cpp" line="200"/>
        <source>Cannot resolve %1: %2</source>
        <translation>无法解析 %1：%2</translation>
    </message>
    <message>
        <location filename="../ping/diagnostic_server.cpp" line="207"/>
        <source>No IP found for %1</source>
        <translation>未找到 %1 的 IP</translation>
    </message>
    <message>
        <location filename="../ping/diagnostic_server.cpp" line="229"/>
        <source>Gateway: %1</source>
        <translation>网关：%1</translation>
    </message>
    <message>
        <location filename="../ping/diagnostic_server.cpp" line="239"/>
        <source>Cannot find gateway: %1</source>
        <translation>找不到网关：%1</translation>
    </message>
    <message>
        <location filename="../ping/diagnostic_server.cpp" line="312"/>
        <source>Spike detected (%1 ms)</source>
        <translation>检测到尖峰（%1 ms）</translation>
    </message>
    <message>
        <location filename="../ping/diagnostic_server.cpp" line="335"/>
        <source>Packet loss detected</source>
        <translation>检测到丢包</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Diagnostics.qml" line="28"/>
        <source>Internet</source>
        <translation>互联网</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Diagnostics.qml" line="34"/>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Diagnostics.qml" line="40"/>
        <source>Amazon AWS</source>
        <translation>Amazon AWS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Diagnostics.qml" line="72"/>
        <source>Network Analyzer</source>
        <translation>网络分析器</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Diagnostics.qml" line="271"/>
        <source>Export result</source>
        <translation>导出结果</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Diagnostics.qml" line="365"/>
        <source>How it works</source>
        <translation>工作原理</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Diagnostics.qml" line="409"/>
        <source>Scanner</source>
        <translation>扫描器</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Diagnostics.qml" line="409"/>
        <source>Real-time monitoring</source>
        <translation>实时监控</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Diagnostics.qml" line="409"/>
        <source>Ping for games</source>
        <translation>游戏延迟</translation>
    </message>
    <message>
        <location filename="../diagnostics/diagnostics.cpp" line="23"/>
        <source>Diagnostics connection error</source>
        <translation>诊断连接错误</translation>
    </message>
    <message>
        <location filename="../diagnostics/diagnostics.cpp" line="35"/>
        <source>Diagnostics server error</source>
        <translation>诊断服务器错误</translation>
    </message>
    <message>
        <location filename="../diagnostics/diagnostics.cpp" line="70"/>
        <source>&quot;%1&quot; is not a port number (1 to 65535)</source>
        <translation>“%1”不是有效的端口号（1 到 65535）</translation>
    </message>
    <message>
        <location filename="../diagnostics/diagnostics.cpp" line="76"/>
        <source>Connecting...</source>
        <translation>正在连接…</translation>
    </message>
    <message>
        <location filename="../diagnostics/diagnostics.cpp" line="77"/>
        <source>Connecting to the diagnostics server...</source>
        <translation>正在连接诊断服务器…</translation>
    </message>
</context>
<context>
    <name>Diagram</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/Diagram/Diagram.qml" line="49"/>
        <source>Destination</source>
        <translation>目的地</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/Diagram/Diagram.qml" line="51"/>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
</context>
<context>
    <name>DiagramPage</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/DiagramPage.qml" line="21"/>
        <source>Estimated ping (%1)</source>
        <translation>预估延迟（%1）</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/DiagramPage.qml" line="23"/>
        <source>Estimated ping</source>
        <translation>预估延迟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/DiagramPage.qml" line="48"/>
        <source>Diagram updated successfully.</source>
        <translation>线路图已更新。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/DiagramPage.qml" line="50"/>
        <source>Diagram update failed. Try again</source>
        <translation>线路图更新失败，请重试</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/DiagramPage.qml" line="80"/>
        <source>Game route diagram</source>
        <translation>游戏线路图</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/DiagramPage.qml" line="134"/>
        <source>Refresh diagram</source>
        <translation>刷新线路图</translation>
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
        <translation>自动</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/DiagramShape.qml" line="189"/>
        <source>Destination</source>
        <translation>目的地</translation>
    </message>
</context>
<context>
    <name>DiagramShapeRelayBox</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/DiagramShapeParts/DiagramShapeRelayBox.qml" line="53"/>
        <source>Quorvel Server</source>
        <translation>Quorvel 服务器</translation>
    </message>
</context>
<context>
    <name>DisconnectionWarningLoader</name>
    <message>
        <location filename="../qml/quorvel/content/dialogs/DisconnectionWarningLoader.qml" line="40"/>
        <source>Turn off optimization for [%1]</source>
        <translation>关闭 [%1] 的优化</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/DisconnectionWarningLoader.qml" line="41"/>
        <source>This connection will be stopped. To optimize it again, you’ll need to turn the toggle back on.</source>
        <translation>此连接将被停止。如需再次优化，需要重新打开开关。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/DisconnectionWarningLoader.qml" line="42"/>
        <source>Do you want to continue?</source>
        <translation>是否继续？</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/DisconnectionWarningLoader.qml" line="43"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/DisconnectionWarningLoader.qml" line="44"/>
        <source>Yes, turn off</source>
        <translation>是，关闭</translation>
    </message>
</context>
<context>
    <name>DynamicCarousel</name>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/DynamicCarousel.qml" line="174"/>
        <source>Play</source>
        <translation>开玩</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/Error.qml" line="40"/>
        <source>An error occurred while loading</source>
        <translation>加载时出错</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/Error.qml" line="64"/>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
</context>
<context>
    <name>Exceptions</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="50"/>
        <source>Add exception</source>
        <translation>添加例外</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="69"/>
        <source>Choose apps to bypass speed limits</source>
        <translation>选择不受限速影响的应用</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="102"/>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="148"/>
        <source>Add app</source>
        <translation>添加应用</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="182"/>
        <source>Programs (*)</source>
        <translation>程序 (*)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="215"/>
        <source>No exceptions added</source>
        <translation>未添加例外</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="216"/>
        <source>Add apps to bypass speed restrictions. Data will appear.</source>
        <translation>添加应用以绕过限速，数据将显示在这里。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="217"/>
        <source>Unrestricted downloads? &lt;a href=&quot;#&quot;&gt; Add App &lt;/a&gt;</source>
        <translation>想要不限速下载？&lt;a href=&quot;#&quot;&gt; 添加应用 &lt;/a&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="241"/>
        <source>Application</source>
        <translation>应用</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="241"/>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="241"/>
        <source>Local</source>
        <translation>位置</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="391"/>
        <source>Clear Exceptions</source>
        <translation>清除例外</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="392"/>
        <source>Are you sure you want to clear all exceptions?</source>
        <translation>确定要清除所有例外吗？</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="393"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="394"/>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
</context>
<context>
    <name>FTUEStartModal</name>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUEStartModal.qml" line="123"/>
        <source>Learn how to set up a game.</source>
        <translation>了解如何设置游戏。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUEStartModal.qml" line="142"/>
        <source>This is a route configuration simulation. After completing the tutorial, follow the instructions to set up your game.</source>
        <translation>这是一次线路配置模拟。完成教程后，请按照说明设置你的游戏。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUEStartModal.qml" line="174"/>
        <source>Skip tutorial</source>
        <translation>跳过教程</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUEStartModal.qml" line="215"/>
        <source>Start</source>
        <translation>开始</translation>
    </message>
</context>
<context>
    <name>FTUEStepDialog</name>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUEStepDialog.qml" line="186"/>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUEStepDialog.qml" line="240"/>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUEStepDialog.qml" line="266"/>
        <source>Conclude</source>
        <translation>完成</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUEStepDialog.qml" line="279"/>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUEStepDialog.qml" line="284"/>
        <source>Continue later</source>
        <translation>稍后继续</translation>
    </message>
</context>
<context>
    <name>FTUESteps</name>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="13"/>
        <source>Manage your optimized connections</source>
        <translation>管理已优化的连接</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="14"/>
        <source>Quickly access the connection settings for each optimized game. Add or remove applications, and enable or disable optimizations.</source>
        <translation>快速访问每个已优化游戏的连接设置。可添加或移除应用，并启用或禁用优化。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="21"/>
        <source>Choose the game or app to optimize</source>
        <translation>选择要优化的游戏或应用</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="22"/>
        <source>When you click to add a connection, you will be redirected to our library. Use the search or filters to quickly find the application you want to optimize.</source>
        <translation>点击添加连接后，你将被带到我们的游戏库。使用搜索或筛选即可快速找到想要优化的应用。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="28"/>
        <source>Select a region or server</source>
        <translation>选择地区或服务器</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="29"/>
        <source>This rule defines the Quorvel routes used between you and the game server. Choose between automatic mode (recommended) or manual mode.</source>
        <translation>此规则决定你与游戏服务器之间使用的 Quorvel 线路。可选择自动模式（推荐）或手动模式。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="35"/>
        <source>Select a route</source>
        <translation>选择线路</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="36"/>
        <source>In automatic mode, simply select your region, and we&apos;ll find the best server for you. In manual mode, first choose a region, then select a server. To help you decide, the ping for each server is displayed.</source>
        <translation>在自动模式下，只需选择你的地区，我们会为你找到最佳服务器。在手动模式下，先选择地区，再选择服务器。每台服务器的延迟都会显示出来，方便你做决定。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="43"/>
        <source>What are advanced settings?</source>
        <translation>什么是高级设置？</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="44"/>
        <source>Recommended for users with network expertise, these options allow you to customize your connection by adjusting route prioritization by country, enabling IPv6 support, and configuring protocols. Otherwise, the default settings ensure optimal performance.</source>
        <translation>推荐具备网络知识的用户使用。这些选项可让你自定义连接，例如按国家调整线路优先级、启用 IPv6 支持和配置协议。否则，默认设置即可确保最佳性能。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="51"/>
        <source>Update Quorvel routes if needed</source>
        <translation>按需更新 Quorvel 线路</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="52"/>
        <source>Here, you can update all routes again. The same analysis and loading process performed after login will be repeated.</source>
        <translation>你可以在这里重新更新所有线路。将重复执行登录后的分析和加载过程。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="59"/>
        <source>Ready to optimize</source>
        <translation>准备优化</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="60"/>
        <source>After selecting the application and route, click &quot;Apply Routes&quot; to optimize your connection. Now, just start your game and enjoy!</source>
        <translation>选择应用和线路后，点击“应用线路”即可优化你的连接。现在，启动游戏尽情畅玩吧！</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="67"/>
        <source>If you want to stop optimization</source>
        <translation>如果你想停止优化</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="68"/>
        <source>You can disable the connection anytime using this button or the connection card in Home and Connections. When disabled, your connection to the game servers will revert to your internet provider’s default settings.</source>
        <translation>你可以随时通过此按钮或主页和连接页面中的连接卡片来禁用连接。禁用后，你与游戏服务器的连接将恢复为网络运营商的默认设置。</translation>
    </message>
</context>
<context>
    <name>FTUETooltip</name>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUETooltip.qml" line="189"/>
        <source>Learn how to configure a route</source>
        <translation>了解如何配置线路</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUETooltip.qml" line="198"/>
        <source>Start step by step</source>
        <translation>分步开始</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUETooltip.qml" line="228"/>
        <source>You haven&apos;t finished the tutorial yet</source>
        <translation>你还没有完成教程</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUETooltip.qml" line="292"/>
        <source>Continue tutorial</source>
        <translation>继续教程</translation>
    </message>
</context>
<context>
    <name>FpsBoostController</name>
    <message>
        <location filename="../pcboost/fps_boost_controller.cpp" line="654"/>
        <source>Energy Efficient Ethernet (EEE) reduce power consumption during periods of low data activity, but leads to performance impact. But to disable EEE now, network adapters must be restarted and Internet-connections must be interrupted.</source>
        <translation>节能以太网（EEE）可在数据活动较少时降低功耗，但会影响性能。不过，要立即禁用 EEE，必须重启网络适配器，互联网连接也会中断。</translation>
    </message>
    <message>
        <location filename="../pcboost/fps_boost_controller.cpp" line="660"/>
        <source>Disable EEE and restart network adapters now?</source>
        <translation>立即禁用 EEE 并重启网络适配器？</translation>
    </message>
</context>
<context>
    <name>GamePage</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="29"/>
        <source>Choose a region or server</source>
        <translation>选择地区或服务器</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="66"/>
        <source>Settings reset successfully.</source>
        <translation>设置已重置。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="79"/>
        <source>Overlay enabled!</source>
        <translation>覆盖层已启用！</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="79"/>
        <source>Open the game and view the data.</source>
        <translation>打开游戏即可查看数据。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="121"/>
        <source>Routes could not be disabled.</source>
        <translation>无法禁用线路。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="125"/>
        <source>Routes disabled successfully.</source>
        <translation>线路已禁用。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="177"/>
        <source>Reset settings</source>
        <translation>重置设置</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="230"/>
        <source>Apply routes</source>
        <translation>应用线路</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="298"/>
        <source>Choose a region or server first.</source>
        <translation>请先选择地区或服务器。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="317"/>
        <source>Activate in-game overlay</source>
        <translation>启用游戏内覆盖层</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="318"/>
        <source>To enable this feature, we will need to change some settings for you.</source>
        <translation>要启用此功能，我们需要为你更改一些设置。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="319"/>
        <source>This can include:&lt;br&gt; • Turning on &quot;Hardware data monitoring&quot; in &lt;i&gt;General Settings&lt;/i&gt;; and/or&lt;br&gt; • Turn off the &quot;Turn off Windows Performance Counters&quot; setting in &lt;i&gt;System Tweaks&lt;/i&gt;.&lt;br&gt;&lt;br&gt; Otherwise the overlay won&apos;t work.</source>
        <translation>可能包括：&lt;br&gt; • 在&lt;i&gt;通用设置&lt;/i&gt;中开启“硬件数据监控”；和/或&lt;br&gt; • 在&lt;i&gt;系统调优&lt;/i&gt;中关闭“关闭 Windows 性能计数器”设置。&lt;br&gt;&lt;br&gt; 否则覆盖层将无法工作。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="320"/>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="360"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="321"/>
        <source>Restart PC to apply changes</source>
        <translation>重启电脑以应用更改</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="322"/>
        <source>Apply changes</source>
        <translation>应用更改</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="357"/>
        <source>Reset app settings</source>
        <translation>重置应用设置</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="358"/>
        <source>This will reset the route settings for this application, clearing any applied routes and advanced configurations.</source>
        <translation>这将重置此应用的线路设置，清除所有已应用的线路和高级配置。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="359"/>
        <source>Do you want to continue? </source>
        <translation>是否继续？ </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="361"/>
        <source>Yes, reset</source>
        <translation>是，重置</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="439"/>
        <source>Successfully optimized routes.</source>
        <translation>线路优化成功。</translation>
    </message>
</context>
<context>
    <name>GamePageBody</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageBody.qml" line="64"/>
        <source>Server unavailable</source>
        <translation>服务器不可用</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageBody.qml" line="65"/>
        <source>Looks like this selected server is taking a break.</source>
        <translation>所选服务器似乎正在休息。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageBody.qml" line="66"/>
        <source>Pick another one to keep gaming smooth. &lt;a href=&quot;#&quot;&gt;Change server&lt;/a&gt;</source>
        <translation>换一个服务器，保持游戏流畅。&lt;a href=&quot;#&quot;&gt;更换服务器&lt;/a&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageBody.qml" line="78"/>
        <source>No game route yet</source>
        <translation>暂无游戏线路</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageBody.qml" line="79"/>
        <source>Select route to improve gameplay. Diagram will appear.</source>
        <translation>选择线路以改善游戏体验，线路图将显示在这里。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageBody.qml" line="80"/>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt;Tutorial&lt;/a&gt;</source>
        <translation>需要指导？&lt;a href=&quot;#&quot;&gt;教程&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>GamePageController</name>
    <message>
        <location filename="../controllers/game_page_regions.cpp" line="24"/>
        <source>All regions</source>
        <translation>所有地区</translation>
    </message>
    <message>
        <location filename="../controllers/game_page_regions.cpp" line="25"/>
        <source>Africa</source>
        <translation>非洲</translation>
    </message>
    <message>
        <location filename="../controllers/game_page_regions.cpp" line="26"/>
        <source>Asia</source>
        <translation>亚洲</translation>
    </message>
    <message>
        <location filename="../controllers/game_page_regions.cpp" line="27"/>
        <source>North America</source>
        <translation>北美</translation>
    </message>
    <message>
        <location filename="../controllers/game_page_regions.cpp" line="28"/>
        <source>South America</source>
        <translation>南美</translation>
    </message>
    <message>
        <location filename="../controllers/game_page_regions.cpp" line="29"/>
        <source>Europe</source>
        <translation>欧洲</translation>
    </message>
    <message>
        <location filename="../controllers/game_page_regions.cpp" line="30"/>
        <source>Oceania</source>
        <translation>大洋洲</translation>
    </message>
</context>
<context>
    <name>GamePageNetworkInterfacesModel</name>
    <message>
        <location filename="../models/game_page_network_interfaces_model.cpp" line="34"/>
        <source>All</source>
        <translation>全部</translation>
    </message>
</context>
<context>
    <name>GamePageRouteBar</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageRouteBar.qml" line="99"/>
        <source>Community</source>
        <translation>社区</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageRouteBar.qml" line="99"/>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageRouteBar.qml" line="129"/>
        <source>Choose another server</source>
        <translation>选择其他服务器</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageRouteBar.qml" line="158"/>
        <source>Redirect login</source>
        <translation>重定向登录</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageRouteBar.qml" line="215"/>
        <source>Re-optimize</source>
        <translation>重新优化</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageRouteBar.qml" line="282"/>
        <source>Advanced settings</source>
        <translation>高级设置</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageRouteBar.qml" line="297"/>
        <source>Re-optimize all routes</source>
        <translation>重新优化所有线路</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageRouteBar.qml" line="298"/>
        <source>Do you really want to optimize all routes again? This action may take a few seconds.</source>
        <translation>确定要重新优化所有线路吗？此操作可能需要几秒钟。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageRouteBar.qml" line="299"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageRouteBar.qml" line="300"/>
        <source>Yes, re-optimize</source>
        <translation>是，重新优化</translation>
    </message>
</context>
<context>
    <name>GamePageStatusLine</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageStatusLine.qml" line="26"/>
        <source>Server</source>
        <translation>服务器</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageStatusLine.qml" line="49"/>
        <source>Choose the continent or region closest to the game server for best performance.</source>
        <translation>选择距离游戏服务器最近的大洲或地区，以获得最佳性能。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageStatusLine.qml" line="78"/>
        <source>Overlay</source>
        <translation>覆盖层</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageStatusLine.qml" line="101"/>
        <source>Beta</source>
        <translation>测试版</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageStatusLine.qml" line="128"/>
        <source>Show connection and hardware performance data</source>
        <translation>显示连接和硬件性能数据</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageStatusLine.qml" line="129"/>
        <source>Activate the Game overlay to display real-time ping and hardware performance stats directly on your screen while gaming. Keep track of your connection speed and system usage without leaving the game.</source>
        <translation>启用游戏覆盖层，在游戏时直接在屏幕上显示实时延迟和硬件性能数据。无需退出游戏即可掌握连接速度和系统占用情况。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageStatusLine.qml" line="180"/>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageStatusLine.qml" line="237"/>
        <source>Disables the optimization setting. May cause disconnection.</source>
        <translation>关闭优化设置，可能导致连接断开。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageStatusLine.qml" line="238"/>
        <source>Server unavailable</source>
        <translation>服务器不可用</translation>
    </message>
</context>
<context>
    <name>GameTile</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/GameTile.qml" line="216"/>
        <source>Disable %1</source>
        <translation>禁用 %1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/GameTile.qml" line="244"/>
        <source>Configure</source>
        <translation>配置</translation>
    </message>
</context>
<context>
    <name>GamesLibrary</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/GamesLibrary.qml" line="26"/>
        <source>Library</source>
        <translation>游戏库</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/GamesLibrary.qml" line="58"/>
        <source>Request game</source>
        <translation>申请游戏</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/GamesLibrary.qml" line="138"/>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/GamesLibrary.qml" line="195"/>
        <source>No results</source>
        <translation>无结果</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/GamesLibrary.qml" line="197"/>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>未找到“%1”。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/GamesLibrary.qml" line="199"/>
        <source>Did not find what you wanted? &lt;a href=&quot;#&quot;&gt; Request Game &lt;/a&gt;</source>
        <translation>没找到想要的？&lt;a href=&quot;#&quot;&gt; 申请游戏 &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>GamesRepeaterComponent</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="97"/>
        <source>Library</source>
        <translation>游戏库</translation>
    </message>
    <message numerus="yes">
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="109"/>
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n 个结果</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="151"/>
        <source>Search for a game</source>
        <translation>搜索游戏</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="322"/>
        <source>No results</source>
        <translation>无结果</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="323"/>
        <source>We could not find &quot;%1&quot;. The game may not be available for ping measurement right now.</source>
        <translation>未找到“%1”。该游戏目前可能不支持延迟测量。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="333"/>
        <source>Nothing in this category</source>
        <translation>此类别中没有内容</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="334"/>
        <source>No program of the category &quot;%1&quot; can have its ping measured yet. Choose another category.</source>
        <translation>“%1”类别中暂无可测量延迟的程序。请选择其他类别。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="345"/>
        <source>Ping measurement unavailable</source>
        <translation>无法测量延迟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="346"/>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>可能是服务器问题或临时错误，请稍后重试。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="396"/>
        <source>All programs</source>
        <translation>所有程序</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="399"/>
        <source>Games</source>
        <translation>游戏</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="402"/>
        <source>Browser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="405"/>
        <source>Voice</source>
        <translation>语音</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="408"/>
        <source>Launcher</source>
        <translation>启动器</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="411"/>
        <source>Streaming</source>
        <translation>直播</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="414"/>
        <source>Emulator</source>
        <translation>模拟器</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="59"/>
        <source>Settings reset!</source>
        <translation>设置已重置！</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="59"/>
        <source>All settings have been reset to default.</source>
        <translation>所有设置已恢复为默认值。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="71"/>
        <source>[Use dual routes] enabled!</source>
        <translation>[使用双线路] 已启用！</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="71"/>
        <source>[Use dual routes] disabled!</source>
        <translation>[使用双线路] 已禁用！</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="72"/>
        <source>Configuration successfully enabled.</source>
        <translation>配置已成功启用。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="73"/>
        <source>Configuration successfully disabled.</source>
        <translation>配置已成功禁用。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="82"/>
        <source>Language not available</source>
        <translation>语言不可用</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="87"/>
        <source>Language changed</source>
        <translation>语言已更改</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="112"/>
        <source>Restart required</source>
        <translation>需要重启</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="112"/>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="250"/>
        <source>Restart</source>
        <translation>重启</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="117"/>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="256"/>
        <source>Something went wrong!</source>
        <translation>出错了！</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="152"/>
        <source>Reset in progress...</source>
        <translation>正在重置…</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="181"/>
        <source>General Settings</source>
        <translation>通用设置</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="237"/>
        <source>Installation successful!</source>
        <translation>安装成功！</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="250"/>
        <source>Restart your PC to apply the changes</source>
        <translation>重启电脑以应用更改</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="270"/>
        <source>Apply shortcut to restart all connections</source>
        <translation>设置重启所有连接的快捷键</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="271"/>
        <source>Are you sure you want to create a shortcut to quickly restart all Quorvel connections?</source>
        <translation>确定要创建用于快速重启所有 Quorvel 连接的快捷键吗？</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="272"/>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="309"/>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="333"/>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="407"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="273"/>
        <source>Yes, apply</source>
        <translation>是，应用</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="288"/>
        <source>Shortcut applied!</source>
        <translation>快捷键已应用！</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="289"/>
        <source>A shortcut has been created to restart all Quorvel connections.</source>
        <translation>已创建用于重启所有 Quorvel 连接的快捷键。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="113"/>
        <source>After restarting, the TUN pair will be used.</source>
        <translation>重启后将使用 TUN 对。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="118"/>
        <source>Unable to set up the TUN pair. Check “tun-pair.conf” in Quorvel’s data folder or contact support.</source>
        <translation>无法设置 TUN 对。请检查 Quorvel 数据文件夹中的“tun-pair.conf”或联系客服。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="153"/>
        <source>We&apos;ll notify you once your network settings have been reset.</source>
        <translation>网络设置重置完成后我们会通知你。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="238"/>
        <source>You need to restart your PC to use the TUN pair.</source>
        <translation>需要重启电脑才能使用 TUN 对。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="251"/>
        <source>After restarting, the reset of your network settings will be fully applied.</source>
        <translation>重启后，网络设置的重置将完全生效。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="257"/>
        <source>Unable to reset your network settings. Please try again or contact support.</source>
        <translation>无法重置网络设置。请重试或联系客服。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="306"/>
        <source>The TUN pair is not set up</source>
        <translation>TUN 对尚未设置</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="307"/>
        <source>The TUN pair needs two TUN devices named in “tun-pair.conf” in Quorvel’s data folder,
and it does not support Multi Internet.
We recommend Netfilter; use the TUN pair only if Netfilter does not work here.</source>
        <translation>TUN 对需要在 Quorvel 数据文件夹的“tun-pair.conf”中指定两个 TUN 设备，
且不支持多网络。
我们推荐使用 Netfilter；仅当 Netfilter 无法使用时才使用 TUN 对。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="308"/>
        <source>Do you want to set up the TUN pair now?</source>
        <translation>现在要设置 TUN 对吗？</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="310"/>
        <source>Setting up the TUN pair</source>
        <translation>正在设置 TUN 对</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="310"/>
        <source>Set up the TUN pair</source>
        <translation>设置 TUN 对</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="331"/>
        <source>Your internet connection will be temporarily restarted to apply these changes. </source>
        <translation>为应用这些更改，你的网络连接将暂时重启。 </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="332"/>
        <source>Do you want to continue?</source>
        <translation>是否继续？</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="334"/>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="408"/>
        <source>Yes, reset</source>
        <translation>是，重置</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="370"/>
        <source>Reset to default</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="405"/>
        <source>Reset all settings to default</source>
        <translation>将所有设置恢复为默认值</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="406"/>
        <source>Are you sure you want to reset all settings to default?</source>
        <translation>确定要将所有设置恢复为默认值吗？</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="447"/>
        <source>Preferences</source>
        <translation>偏好设置</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="516"/>
        <source>Max. (1440 x 810)</source>
        <translation>最大（1440 x 810）</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="520"/>
        <source>Min. (1080 x 607)</source>
        <translation>最小（1080 x 607）</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="530"/>
        <source>Window Size changed</source>
        <translation>窗口大小已更改</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="554"/>
        <source>Application behavior</source>
        <translation>应用行为</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="560"/>
        <source>Launch on Windows startup</source>
        <translation>Windows 启动时运行</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="560"/>
        <source>Launch at login</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="561"/>
        <source>Quorvel starts automatically when you boot up
your PC.</source>
        <translation>开机后 Quorvel 将自动
启动。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="569"/>
        <source>Minimize to tray on close</source>
        <translation>关闭时最小化到托盘</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="572"/>
        <source>Closing the window keeps Quorvel running
in the background.</source>
        <translation>关闭窗口后 Quorvel 将继续
在后台运行。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="573"/>
        <source>This desktop has no system tray:
closing the window quits Quorvel.</source>
        <translation>此桌面没有系统托盘：
关闭窗口将退出 Quorvel。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="584"/>
        <source>Optimization options</source>
        <translation>优化选项</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="588"/>
        <source>Real-time optimization</source>
        <translation>实时优化</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="589"/>
        <source>Monitors your network in real time and automatically
switches routes when a better path is detected.</source>
        <translation>实时监控你的网络，检测到更优路径时
自动切换线路。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="598"/>
        <source>Smart optimization</source>
        <translation>智能优化</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="599"/>
        <source>Ignores routes with low performance potential, focusing
only on those that can truly improve your connection.
This makes optimization faster and more efficient.</source>
        <translation>忽略提升潜力低的线路，只专注于
真正能改善连接的线路。
让优化更快、更高效。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="608"/>
        <source>Use dual routes</source>
        <translation>使用双线路</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="609"/>
        <source>Your connection gains an extra bridge along the way,
allowing you to reach your destination faster and reduce
ping, but this additional hop may increase the chance
of packet loss.</source>
        <translation>你的连接途中会多经过一个中转节点，
可以更快到达目的地并降低
延迟，但额外的跃点可能会增加
丢包的几率。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="631"/>
        <source>Optimization accuracy level</source>
        <translation>优化精度等级</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="645"/>
        <source>Higher precision optimization checks more paths
to lock in the best route but can take a bit longer.</source>
        <translation>更高精度的优化会检查更多路径
以锁定最佳线路，但可能稍微耗时。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="660"/>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="663"/>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="666"/>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="669"/>
        <source>[Optimization accuracy level] set as [%1]</source>
        <translation>[优化精度等级] 已设为 [%1]</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="671"/>
        <source>Configuration successfully changed.</source>
        <translation>配置已成功更改。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="689"/>
        <source>Route analysis protocol</source>
        <translation>线路分析协议</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="708"/>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="769"/>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="1006"/>
        <source>Automatic</source>
        <translation>自动</translation>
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
        <translation>线路分析 IP 版本</translation>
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
        <translation>通知</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="796"/>
        <source>Receive an alert when a connection starts</source>
        <translation>连接开始时接收提醒</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="797"/>
        <source>Get notified when an Quorvel connection starts.</source>
        <translation>Quorvel 连接开始时通知你。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="805"/>
        <source>Receive server unavailable alerts</source>
        <translation>接收服务器不可用提醒</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="806"/>
        <source>Get notified if your server goes down.</source>
        <translation>服务器宕机时通知你。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="818"/>
        <source>Advanced options</source>
        <translation>高级选项</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="855"/>
        <source>Hardware data monitoring</source>
        <translation>硬件数据监控</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="869"/>
        <source>Show the PC performance on the home page
(CPU, GPU, RAM).</source>
        <translation>在主页显示电脑性能
（CPU、GPU、RAM）。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="908"/>
        <source>Shortcut to restart all connections</source>
        <translation>重启所有连接的快捷键</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="922"/>
        <source>When you press the shortcut, the connection
will quickly restart.</source>
        <translation>按下快捷键后，连接将
快速重启。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="942"/>
        <source>Select a key</source>
        <translation>选择按键</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="974"/>
        <source>Redirection method</source>
        <translation>重定向方式</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="988"/>
        <source>Defines how Quorvel redirects and optimizes your
network data.

Automatic: Quorvel chooses the most suitable method.

Netfilter: the kernel&apos;s own filter, compatible with all features.

TUN pair: two TUN devices named in “tun-pair.conf”, for systems
without Netfilter&apos;s queues. It does not support Multi Internet.</source>
        <translation>决定 Quorvel 如何重定向并优化你的
网络数据。

自动：Quorvel 选择最合适的方式。

Netfilter：内核自带的过滤器，兼容所有功能。

TUN 对：“tun-pair.conf”中指定的两个 TUN 设备，
适用于没有 Netfilter 队列的系统。不支持多网络。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="1009"/>
        <source>TUN pair</source>
        <translation>TUN 对</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="1013"/>
        <source>Netfilter</source>
        <translation>Netfilter</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="1064"/>
        <source>Network settings</source>
        <translation>网络设置</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="1078"/>
        <source>Resets your system&apos;s network settings
to default.</source>
        <translation>将系统网络设置恢复为
默认值。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="330"/>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="1092"/>
        <source>Reset network settings</source>
        <translation>重置网络设置</translation>
    </message>
</context>
<context>
    <name>GlobalHotKey</name>
    <message>
        <location filename="../app/global_hot_key.cpp" line="56"/>
        <source>Failed to rebind to hot key {%1, %2}, GLE=%3</source>
        <translation>无法重新绑定快捷键 {%1, %2}，GLE=%3</translation>
    </message>
    <message>
        <location filename="../app/global_hot_key.cpp" line="62"/>
        <source>HotKey error</source>
        <translation>快捷键错误</translation>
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
        <translation>占用</translation>
    </message>
</context>
<context>
    <name>HealthCard</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/HealthCard.qml" line="29"/>
        <source>Connection health</source>
        <translation>连接健康度</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/HealthCard.qml" line="47"/>
        <source>Connection health status</source>
        <translation>连接健康状态</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/HealthCard.qml" line="48"/>
        <source>1. Stable – Good connection with minor variations
2. Unstable – Noticeable fluctuations, may affect gameplay
</source>
        <translation>1. 稳定 – 连接良好，波动轻微
2. 不稳定 – 波动明显，可能影响游戏
</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/HealthCard.qml" line="71"/>
        <source>Unstable</source>
        <translation>不稳定</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/HealthCard.qml" line="71"/>
        <source>Stable</source>
        <translation>稳定</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <location filename="../qml/quorvel/content/views/Help/Help.qml" line="54"/>
        <source>Help Center</source>
        <translation>帮助中心</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Help/Help.qml" line="65"/>
        <source>Need help? Get support through the channels below.</source>
        <translation>需要帮助？通过以下渠道获取支持。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Help/Help.qml" line="86"/>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Help/Help.qml" line="87"/>
        <source>Common questions</source>
        <translation>常见问题</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Help/Help.qml" line="98"/>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Help/Help.qml" line="99"/>
        <source>Talk to support</source>
        <translation>联系客服</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Help/Help.qml" line="110"/>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Help/Help.qml" line="111"/>
        <source>Join the community</source>
        <translation>加入社区</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Help/Help.qml" line="131"/>
        <source>Disconnected?</source>
        <translation>连接断开了？</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Help/Help.qml" line="141"/>
        <source>Scan with another device to get help.</source>
        <translation>用其他设备扫码获取帮助。</translation>
    </message>
</context>
<context>
    <name>HelpCenter</name>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/HelpCenter.qml" line="21"/>
        <source>Tutorials</source>
        <translation>教程</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/HelpCenter.qml" line="22"/>
        <source>Discover tutorials to enhance your gaming experience.</source>
        <translation>发现能提升游戏体验的教程。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/HelpCenter.qml" line="26"/>
        <source>Support</source>
        <translation>客服</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/HelpCenter.qml" line="27"/>
        <source>Get the assistance you need from our dedicated support team.</source>
        <translation>我们专业的客服团队将为你提供所需帮助。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/HelpCenter.qml" line="32"/>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/HelpCenter.qml" line="33"/>
        <source>Join our Discord server for real-time support and assistance from our gaming community.</source>
        <translation>加入我们的 Discord 服务器，获得游戏社区的实时支持与帮助。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/HelpCenter.qml" line="58"/>
        <source>Help Center</source>
        <translation>帮助中心</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/HelpCenter.qml" line="154"/>
        <source>Go to</source>
        <translation>前往</translation>
    </message>
</context>
<context>
    <name>HistoryPopup</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/HistoryPopup.qml" line="59"/>
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/HistoryPopup.qml" line="67"/>
        <source>Past ping results</source>
        <translation>过往延迟结果</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/HistoryPopup.qml" line="158"/>
        <source>Last result </source>
        <translation>最近结果 </translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/HomePage.qml" line="110"/>
        <source>Hardware Information</source>
        <translation>硬件信息</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/HomePage.qml" line="118"/>
        <source>Go to General Settings</source>
        <translation>前往通用设置</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/HomePage.qml" line="234"/>
        <source>Latest added apps</source>
        <translation>最新添加的应用</translation>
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
        <translation>使用 TUN 对时不支持多网络</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InitialStatePanel.qml" line="117"/>
        <source>Identifying connections</source>
        <translation>正在识别连接</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InitialStatePanel.qml" line="117"/>
        <source>Click to turn on Multi Internet</source>
        <translation>点击开启多网络</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InitialStatePanel.qml" line="130"/>
        <source>This will only take a few seconds... </source>
        <translation>只需几秒钟… </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InitialStatePanel.qml" line="131"/>
        <source>Use simultaneous connections. Ideal for users with more than one provider.</source>
        <translation>同时使用多个连接，适合拥有多个网络运营商的用户。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InitialStatePanel.qml" line="146"/>
        <source>Switch to Netfilter in &lt;a href=&quot;settings&quot;&gt;Redirection method&lt;/a&gt; in General Settings to use Multi Internet.</source>
        <translation>要使用多网络，请在通用设置的&lt;a href=&quot;settings&quot;&gt;重定向方式&lt;/a&gt;中切换到 Netfilter。</translation>
    </message>
</context>
<context>
    <name>InterfaceDetailRows</name>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfaceDetailRows.qml" line="27"/>
        <source>Provider:</source>
        <translation>运营商：</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfaceDetailRows.qml" line="41"/>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfaceDetailRows.qml" line="55"/>
        <source>Supports only IPv6</source>
        <translation>仅支持 IPv6</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfaceDetailRows.qml" line="50"/>
        <source>Interface IPv4:</source>
        <translation>接口 IPv4：</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfaceDetailRows.qml" line="60"/>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfaceDetailRows.qml" line="76"/>
        <source>Public IPv4:</source>
        <translation>公网 IPv4：</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfaceDetailRows.qml" line="84"/>
        <source>Public IPv6:</source>
        <translation>公网 IPv6：</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfaceDetailRows.qml" line="89"/>
        <source>Supports only IPv4</source>
        <translation>仅支持 IPv4</translation>
    </message>
</context>
<context>
    <name>InterfacePriorityRow</name>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfacePriorityRow.qml" line="77"/>
        <source>Select</source>
        <translation>选择</translation>
    </message>
</context>
<context>
    <name>InterfacesPopup</name>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfacesPopup.qml" line="66"/>
        <source>Network priority set!</source>
        <translation>网络优先级已设置！</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfacesPopup.qml" line="67"/>
        <source>Your connections have been prioritized as selected. Multi Internet is active.</source>
        <translation>你的连接已按所选顺序设定优先级，多网络已激活。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfacesPopup.qml" line="73"/>
        <source>Failed to set network priority!</source>
        <translation>网络优先级设置失败！</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfacesPopup.qml" line="74"/>
        <source>Please check your configuration and try again.</source>
        <translation>请检查你的配置并重试。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfacesPopup.qml" line="144"/>
        <source>Set network priority order</source>
        <translation>设置网络优先级顺序</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfacesPopup.qml" line="227"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfacesPopup.qml" line="265"/>
        <source>Save changes</source>
        <translation>保存更改</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfacesPopup.qml" line="285"/>
        <source>Select a priority for each network.</source>
        <translation>为每个网络选择优先级。</translation>
    </message>
</context>
<context>
    <name>LastSessionData</name>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/LastSessionData.qml" line="29"/>
        <source>Last session data</source>
        <translation>上次会话数据</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/LastSessionData.qml" line="124"/>
        <source>Rate connection</source>
        <translation>评价连接</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/LastSessionData.qml" line="180"/>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/LastSessionData.qml" line="236"/>
        <source>Lower ping</source>
        <translation>最低延迟</translation>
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
        <translation>平均延迟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/LastSessionData.qml" line="251"/>
        <source>Average Jitter</source>
        <translation>平均抖动</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/LastSessionData.qml" line="258"/>
        <source>Packet loss</source>
        <translation>丢包</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/LastSessionData.qml" line="284"/>
        <source>No connections yet</source>
        <translation>暂无连接</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/LastSessionData.qml" line="285"/>
        <source>View data from your last session here and rate its quality.</source>
        <translation>在这里查看上次会话的数据并评价其质量。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/LastSessionData.qml" line="286"/>
        <source>Ready to optimize? &lt;a href=&quot;#&quot;&gt; Add connection &lt;/a&gt;</source>
        <translation>准备好优化了吗？&lt;a href=&quot;#&quot;&gt; 添加连接 &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>LimitSlider</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/LimitSlider.qml" line="31"/>
        <source>Limited to %1 Mbps</source>
        <translation>限制为 %1 Mbps</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/LimitSlider.qml" line="32"/>
        <source>Set your bandwidth first</source>
        <translation>请先设置带宽</translation>
    </message>
</context>
<context>
    <name>LoadingSSOModal</name>
    <message>
        <location filename="../qml/quorvel/content/components/LoadingSSOModal/LoadingSSOModal.qml" line="78"/>
        <source>Connecting your %1 account...</source>
        <translation>正在关联你的 %1 账号…</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/LoadingSSOModal/LoadingSSOModal.qml" line="90"/>
        <source>Please continue on your browser to login.</source>
        <translation>请在浏览器中继续登录。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/LoadingSSOModal/LoadingSSOModal.qml" line="105"/>
        <source>Didn’t open?</source>
        <translation>没有打开？</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/LoadingSSOModal/LoadingSSOModal.qml" line="113"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>LoadingScreen</name>
    <message>
        <location filename="../qml/quorvel/content/views/LoadingScreen/LoadingScreen.qml" line="16"/>
        <source>North America</source>
        <translation>北美</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/LoadingScreen/LoadingScreen.qml" line="20"/>
        <source>South America</source>
        <translation>南美</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/LoadingScreen/LoadingScreen.qml" line="24"/>
        <source>Europe</source>
        <translation>欧洲</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/LoadingScreen/LoadingScreen.qml" line="28"/>
        <source>Asia</source>
        <translation>亚洲</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/LoadingScreen/LoadingScreen.qml" line="32"/>
        <source>Africa</source>
        <translation>非洲</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/LoadingScreen/LoadingScreen.qml" line="36"/>
        <source>Oceania</source>
        <translation>大洋洲</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/LoadingScreen/LoadingScreen.qml" line="119"/>
        <source>Analyzing routes</source>
        <translation>正在分析线路</translation>
    </message>
</context>
<context>
    <name>LocationHelper</name>
    <message>
        <location filename="../qml/quorvel/content/LocationHelper.js" line="22"/>
        <source>All Regions</source>
        <translation>所有地区</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/LocationHelper.js" line="23"/>
        <source>North America</source>
        <translation>北美</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/LocationHelper.js" line="24"/>
        <source>South America</source>
        <translation>南美</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/LocationHelper.js" line="25"/>
        <source>Europe</source>
        <translation>欧洲</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/LocationHelper.js" line="26"/>
        <source>Asia</source>
        <translation>亚洲</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/LocationHelper.js" line="27"/>
        <source>Africa</source>
        <translation>非洲</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/LocationHelper.js" line="28"/>
        <source>Oceania</source>
        <translation>大洋洲</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/LocationHelper.js" line="29"/>
        <source>Antarctica</source>
        <translation>南极洲</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/LocationHelper.js" line="54"/>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <location filename="../qml/quorvel/content/views/Login/Login.qml" line="113"/>
        <source>Language changed</source>
        <translation>语言已更改</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/Login.qml" line="159"/>
        <source>A FASTER ROUTE</source>
        <translation>更快的线路</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/Login.qml" line="171"/>
        <source>FOR EVERY</source>
        <translation>为每一场</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/Login.qml" line="181"/>
        <source>MATCH</source>
        <translation>对局而生</translation>
    </message>
</context>
<context>
    <name>LoginFormRect</name>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="91"/>
        <source>&lt;font color=&apos;#4083FF&apos;&gt;&lt;style&gt;&lt;b&gt;Your %1 login requires confirmation!&lt;/b&gt;</source>
        <translation>&lt;font color=&apos;#4083FF&apos;&gt;&lt;style&gt;&lt;b&gt;你的 %1 登录需要确认！&lt;/b&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="92"/>
        <source>Go to Quorvel portal</source>
        <translation>前往 Quorvel 门户</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="130"/>
        <source>Login failed.</source>
        <translation>登录失败。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="130"/>
        <source>Email or password does not match.</source>
        <translation>邮箱或密码不正确。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="132"/>
        <source>Email not approved.</source>
        <translation>邮箱未验证。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="132"/>
        <source>Please login at %1 to activate your account.</source>
        <translation>请在 %1 登录以激活你的账号。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="139"/>
        <source>This email is already linked with Discord.</source>
        <translation>此邮箱已与 Discord 关联。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="140"/>
        <source>Please sign in with your Discord account to continue.</source>
        <translation>请使用你的 Discord 账号登录以继续。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="142"/>
        <source>This email is already linked with Google.</source>
        <translation>此邮箱已与 Google 关联。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="143"/>
        <source>Please sign in with your Google account to continue.</source>
        <translation>请使用你的 Google 账号登录以继续。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="145"/>
        <source>This email is already linked with Apple.</source>
        <translation>此邮箱已与 Apple 关联。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="146"/>
        <source>Please sign in with your e-mail and password to continue.</source>
        <translation>请使用你的邮箱和密码登录以继续。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="148"/>
        <source>There was a problem with this login method.</source>
        <translation>此登录方式出现问题。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="149"/>
        <source>Please try again using your e-mail and password.</source>
        <translation>请使用邮箱和密码重试。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="152"/>
        <source>Access Not Allowed.</source>
        <translation>不允许访问。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="152"/>
        <source>You cannot participate in this closed beta test.</source>
        <translation>你无法参加此封闭测试。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="154"/>
        <source>Authentication server changed.</source>
        <translation>认证服务器已变更。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="154"/>
        <source>Please re-enter email and password.</source>
        <translation>请重新输入邮箱和密码。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="156"/>
        <source>Your password has expired.</source>
        <translation>你的密码已过期。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="157"/>
        <source>For better account protection, we ask that you </source>
        <translation>为了更好地保护你的账号，请</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="159"/>
        <source>reset it now</source>
        <translation>立即重置密码</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="163"/>
        <source>Warning.</source>
        <translation>警告。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="164"/>
        <source>An unexpected error occurred.</source>
        <translation>发生意外错误。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="167"/>
        <source>Something went wrong!</source>
        <translation>出错了！</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="168"/>
        <source>Please try again later. If the issue persists, contact our Support Center </source>
        <translation>请稍后重试。如果问题仍然存在，请</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="169"/>
        <source>here</source>
        <translation>联系我们的客服中心</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="374"/>
        <source>Email cannot be empty</source>
        <translation>邮箱不能为空</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="379"/>
        <source>Please enter a valid Email</source>
        <translation>请输入有效的邮箱</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="390"/>
        <source>Enter email</source>
        <translation>输入邮箱</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="442"/>
        <source>Password cannot be empty</source>
        <translation>密码不能为空</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="454"/>
        <source>Enter password</source>
        <translation>输入密码</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="554"/>
        <source>Keep me logged in</source>
        <translation>保持登录状态</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="569"/>
        <source>Forgot password?</source>
        <translation>忘记密码？</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="606"/>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="646"/>
        <source>Or continue with</source>
        <translation>或使用以下方式继续</translation>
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
        <translation>还没有账号？</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="719"/>
        <source>Register</source>
        <translation>注册</translation>
    </message>
</context>
<context>
    <name>LoginProgressDisplay</name>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginProgressDisplay.qml" line="53"/>
        <source>Looking for updates... </source>
        <translation>正在检查更新… </translation>
    </message>
</context>
<context>
    <name>LogsPopup</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/LogsPopup.qml" line="39"/>
        <source>Registered Logs</source>
        <translation>已记录日志</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/LogsPopup.qml" line="47"/>
        <source>Timestamp | Events</source>
        <translation>时间戳 | 事件</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/LogsPopup.qml" line="176"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/LogsPopup.qml" line="218"/>
        <source>Server removed</source>
        <translation>服务器已移除</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <location filename="../qml/quorvel/content/Main.qml" line="401"/>
        <source>Restore Window</source>
        <translation>还原窗口</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/Main.qml" line="406"/>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/Main.qml" line="685"/>
        <source>Language changed to </source>
        <translation>语言已更改为 </translation>
    </message>
</context>
<context>
    <name>ManualBandwidthBox</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ManualBandwidthBox.qml" line="68"/>
        <source>Do you want to set it manually?</source>
        <translation>要手动设置吗？</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ManualBandwidthBox.qml" line="68"/>
        <source>Inaccurate data?</source>
        <translation>数据不准确？</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ManualBandwidthBox.qml" line="98"/>
        <source>The test failed. You can manually set your download and upload to continue.</source>
        <translation>测试失败。你可以手动设置下载和上传带宽以继续。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ManualBandwidthBox.qml" line="99"/>
        <source>You can manually set the download and upload bandwidth for your connection.</source>
        <translation>你可以手动设置连接的下载和上传带宽。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ManualBandwidthBox.qml" line="117"/>
        <source>Download (Mbps)</source>
        <translation>下载 (Mbps)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ManualBandwidthBox.qml" line="123"/>
        <source>Upload (Mbps)</source>
        <translation>上传 (Mbps)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ManualBandwidthBox.qml" line="153"/>
        <source>Do not enter values higher than your real bandwidth. This may negatively affect prioritization.</source>
        <translation>请勿输入高于实际带宽的数值，否则可能对优先级调度产生负面影响。</translation>
    </message>
</context>
<context>
    <name>ModalComponentSetRoutesConfirmation</name>
    <message>
        <location filename="../qml/quorvel/content/components/ModalComponentSetRoutesConfirmation/ModalComponentSetRoutesConfirmation.qml" line="12"/>
        <source>Unsaved Changes</source>
        <translation>未保存的更改</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalComponentSetRoutesConfirmation/ModalComponentSetRoutesConfirmation.qml" line="13"/>
        <source>Settings were not saved. Do you really want to leave?</source>
        <translation>设置尚未保存。确定要离开吗？</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalComponentSetRoutesConfirmation/ModalComponentSetRoutesConfirmation.qml" line="14"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalComponentSetRoutesConfirmation/ModalComponentSetRoutesConfirmation.qml" line="15"/>
        <source>Yes, I want to leave</source>
        <translation>是，我要离开</translation>
    </message>
</context>
<context>
    <name>ModalGeneralOnboarding</name>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="153"/>
        <source>Language changed</source>
        <translation>语言已更改</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="167"/>
        <source>YOUR </source>
        <translation>你的游戏体验</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="172"/>
        <source>GAMEPLAY</source>
        <translation>游戏</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="178"/>
        <source> EXPERIENCE</source>
        <translation>体验</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="184"/>
        <source>OPTIMIZED</source>
        <translation>全面优化</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="196"/>
        <source>Our &lt;b&gt;latency-based routing&lt;/b&gt; keeps your connection stable.</source>
        <translation>我们&lt;b&gt;基于延迟的路由&lt;/b&gt;让你的连接保持稳定。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="226"/>
        <source>IT&apos;S TIME TO TAKE YOUR
CONNECTION TO THE</source>
        <translation>是时候让你的
连接更上一层楼了！</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="233"/>
        <source>NEXT LEVEL!</source>
        <translation>更上一层楼！</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="241"/>
        <source>Pick &lt;b&gt;your games&lt;/b&gt; and play them online&lt;br&gt;with &lt;b&gt;steady&lt;/b&gt; and&lt;br&gt;&lt;b&gt;fast&lt;/b&gt; connections.</source>
        <translation>挑选&lt;b&gt;你的游戏&lt;/b&gt;，在线畅玩&lt;br&gt;享受&lt;b&gt;稳定&lt;/b&gt;、&lt;br&gt;&lt;b&gt;快速&lt;/b&gt;的连接。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="259"/>
        <source>WHY DID YOU PICK US TO LEVEL UP&lt;br&gt; YOUR GAMING &lt;b&gt;EXPERIENCE?&lt;/b&gt;</source>
        <translation>你为什么选择我们来提升&lt;br&gt; 你的游戏&lt;b&gt;体验？&lt;/b&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="278"/>
        <source>Low FPS, laggy gameplay</source>
        <translation>FPS 低，游戏卡顿</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="285"/>
        <source>Can&apos;t optimize server routes</source>
        <translation>无法优化服务器线路</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="292"/>
        <source>System slowing down performance</source>
        <translation>系统拖慢性能</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="299"/>
        <source>High ping, slow response</source>
        <translation>延迟高，响应慢</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="306"/>
        <source>Hard to pick lowest latency server</source>
        <translation>难以选出延迟最低的服务器</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="313"/>
        <source>Unstable connection or fluctuations</source>
        <translation>连接不稳定或波动</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="403"/>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="403"/>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="437"/>
        <source>Create account</source>
        <translation>创建账号</translation>
    </message>
</context>
<context>
    <name>ModalOnboarding</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/ModalOnboarding.qml" line="119"/>
        <source>I&apos;ll view it later</source>
        <translation>稍后再看</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/ModalOnboarding.qml" line="154"/>
        <source>Got it!</source>
        <translation>知道了！</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/ModalOnboarding.qml" line="154"/>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>ModalProxyDisabled</name>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/ModalProxyDisabled.qml" line="65"/>
        <source>Apply Routes</source>
        <translation>应用线路</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/ModalProxyDisabled.qml" line="102"/>
        <source>The Quorvel proxy is currently disabled</source>
        <translation>Quorvel 代理当前已禁用</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/ModalProxyDisabled.qml" line="117"/>
        <source>To optimize this connection, the Quorvel proxy must be enabled.</source>
        <translation>要优化此连接，必须启用 Quorvel 代理。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/ModalProxyDisabled.qml" line="174"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/ModalProxyDisabled.qml" line="215"/>
        <source>Enable and Apply Routes</source>
        <translation>启用并应用线路</translation>
    </message>
</context>
<context>
    <name>ModalQueue</name>
    <message>
        <location filename="../qml/quorvel/content/ModalQueue.qml" line="82"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/ModalQueue.qml" line="144"/>
        <source>Traffic Shaper disabled</source>
        <translation>流量整形已禁用</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/ModalQueue.qml" line="145"/>
        <source>We detected that the “Dr.Web” software is installed on your system.</source>
        <translation>我们检测到你的系统中安装了“Dr.Web”软件。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/ModalQueue.qml" line="146"/>
        <source>It causes conflicts with Traffic Shaper, so this feature has been automatically disabled to avoid connection issues. Please uninstall “Dr.Web” to continue using Traffic Shaper.</source>
        <translation>它会与流量整形功能冲突，因此该功能已被自动禁用，以避免连接问题。请卸载“Dr.Web”以继续使用流量整形。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/ModalQueue.qml" line="147"/>
        <source>Got it</source>
        <translation>知道了</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/ModalQueue.qml" line="154"/>
        <source>Conflict with WinDivert detected!</source>
        <translation>检测到与 WinDivert 冲突！</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/ModalQueue.qml" line="155"/>
        <source>You are currently using a software that uses &quot;WinDivert&quot; driver. This can potentially disrupt all your connections.</source>
        <translation>你当前正在使用依赖“WinDivert”驱动的软件，这可能会干扰你的所有连接。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/ModalQueue.qml" line="156"/>
        <source>Please disable other softwares like &quot;GoodbyeDPI&quot; to continue using Quorvel in WFP mode. You can also switch to the Legacy NDIS mode, but some Quorvel features will not be available.</source>
        <translation>请禁用“GoodbyeDPI”等其他软件，以继续在 WFP 模式下使用 Quorvel。你也可以切换到旧版 NDIS 模式，但部分 Quorvel 功能将不可用。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/ModalQueue.qml" line="157"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/ModalQueue.qml" line="158"/>
        <source>Switch to NDIS</source>
        <translation>切换到 NDIS</translation>
    </message>
</context>
<context>
    <name>ModalRegionRemovedComponent</name>
    <message>
        <location filename="../qml/quorvel/content/dialogs/ModalRegionRemovedComponent.qml" line="50"/>
        <source>Server unavailable at the moment</source>
        <translation>服务器暂时不可用</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/ModalRegionRemovedComponent.qml" line="73"/>
        <source>Select a different one to keep your connection running.</source>
        <translation>请选择其他服务器，以保持连接运行。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/ModalRegionRemovedComponent.qml" line="175"/>
        <source>Do it later</source>
        <translation>稍后再说</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/ModalRegionRemovedComponent.qml" line="185"/>
        <source>Change server</source>
        <translation>更换服务器</translation>
    </message>
</context>
<context>
    <name>ModalSupportCenter</name>
    <message>
        <location filename="../qml/quorvel/content/components/ModalSupportCenter/ModalSupportCenter.qml" line="48"/>
        <source>You can copy error message below and contact our support team</source>
        <translation>你可以复制下方的错误信息并联系我们的客服团队</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalSupportCenter/ModalSupportCenter.qml" line="88"/>
        <source>Error message:</source>
        <translation>错误信息：</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalSupportCenter/ModalSupportCenter.qml" line="164"/>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalSupportCenter/ModalSupportCenter.qml" line="196"/>
        <source>Our support channels</source>
        <translation>我们的客服渠道</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalSupportCenter/ModalSupportCenter.qml" line="209"/>
        <source>Discord : </source>
        <translation>Discord： </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalSupportCenter/ModalSupportCenter.qml" line="227"/>
        <source>Site : </source>
        <translation>网站： </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalSupportCenter/ModalSupportCenter.qml" line="243"/>
        <source>Email : </source>
        <translation>邮箱： </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalSupportCenter/ModalSupportCenter.qml" line="286"/>
        <source>Ok, close</source>
        <translation>好的，关闭</translation>
    </message>
</context>
<context>
    <name>ModalWhatsTheDifference</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection/ModalWhatsTheDifference.qml" line="46"/>
        <source>What&apos;s the difference?</source>
        <translation>有什么区别？</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection/ModalWhatsTheDifference.qml" line="102"/>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection/ModalWhatsTheDifference.qml" line="111"/>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection/ModalWhatsTheDifference.qml" line="120"/>
        <source>Community</source>
        <translation>社区</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection/ModalWhatsTheDifference.qml" line="214"/>
        <source>Find out more </source>
        <translation>了解更多 </translation>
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
        <translation>没有通往测试服务器的路由</translation>
    </message>
</context>
<context>
    <name>MultiInternet</name>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="36"/>
        <source>Network priority set!</source>
        <translation>网络优先级已设置！</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="37"/>
        <source>Your connections have been prioritized as selected. Multi Internet is active.</source>
        <translation>你的连接已按所选顺序设定优先级，多网络已激活。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="64"/>
        <location filename="../multiinternet/multi_internet_controller.cpp" line="87"/>
        <source>Multi Internet</source>
        <translation>多网络</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="93"/>
        <source>Networks refreshed</source>
        <translation>网络已刷新</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="94"/>
        <source>All available networks for Multi Internet have been listed.</source>
        <translation>已列出所有可用于多网络的网络。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="126"/>
        <source>Use more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>同时使用多个连接来优化你的应用，避免会话中断。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="162"/>
        <source>Turn off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="229"/>
        <source>Refresh networks</source>
        <translation>刷新网络</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="250"/>
        <source>See if any new networks are available.</source>
        <translation>查看是否有新的可用网络。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="301"/>
        <source>Advanced settings</source>
        <translation>高级设置</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="375"/>
        <source>This feature is blocked on your system</source>
        <translation>此功能在你的系统上被阻止</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="376"/>
        <source>Quorvel couldn&apos;t access the system resources needed to run it.</source>
        <translation>Quorvel 无法访问运行此功能所需的系统资源。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="377"/>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>想知道可能的原因？&lt;a href=&apos;#&apos;&gt;查看可能的解决方法&lt;/a&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="396"/>
        <source>Network priorities changed</source>
        <translation>网络优先级已更改</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="397"/>
        <source>Your internet will briefly disconnect for the changes to take effect.</source>
        <translation>为使更改生效，你的网络将短暂断开。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="398"/>
        <source>If you choose not to apply now, the settings will take effect the next time you restart your PC.</source>
        <translation>如果选择暂不应用，设置将在下次重启电脑时生效。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="399"/>
        <source>Do you want to continue?</source>
        <translation>是否继续？</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="400"/>
        <source>I’ll do it later</source>
        <translation>稍后再说</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="401"/>
        <source>Yes, restart connections</source>
        <translation>是，重启连接</translation>
    </message>
</context>
<context>
    <name>MultiInternetErrorModal</name>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="56"/>
        <source>Why is this feature unavailable?</source>
        <translation>为什么此功能不可用？</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="103"/>
        <source>Something on your system is preventing Quorvel from running it.</source>
        <translation>你的系统中有某些因素阻止了 Quorvel 运行此功能。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="111"/>
        <source>Possible causes:</source>
        <translation>可能的原因：</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="135"/>
        <source>What you can try:</source>
        <translation>你可以尝试：</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="118"/>
        <source>Quorvel lacks the network rights to change the routes</source>
        <translation>Quorvel 没有更改路由所需的网络权限</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="119"/>
        <source>A connection went away or changed while it was being set up</source>
        <translation>某个连接在设置过程中断开或发生了变化</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="120"/>
        <source>Another program, such as NetworkManager, changed the routes back</source>
        <translation>其他程序（例如 NetworkManager）改回了路由</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="142"/>
        <source>Check that your user is in the group “quorvel”, log in again and try again</source>
        <translation>确认你的用户在“quorvel”组中，重新登录后再试</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="143"/>
        <source>Restart your PC and try again</source>
        <translation>重启电脑后重试</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="144"/>
        <source>Uninstall and do a clean Quorvel installation</source>
        <translation>卸载后全新安装 Quorvel</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="156"/>
        <source>If the error persists, please</source>
        <translation>如果错误仍然存在，请</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="164"/>
        <source>contact our support</source>
        <translation>联系我们的客服</translation>
    </message>
</context>
<context>
    <name>Navbar</name>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Navbar.qml" line="111"/>
        <source>Quorvel ON</source>
        <translation>Quorvel 已开启</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Navbar.qml" line="111"/>
        <source>Quorvel OFF</source>
        <translation>Quorvel 已关闭</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Navbar.qml" line="150"/>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Navbar.qml" line="315"/>
        <source>No results</source>
        <translation>无结果</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Navbar.qml" line="329"/>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>未找到“%1”。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Navbar.qml" line="344"/>
        <source>Didn&apos;t find what you were looking for?</source>
        <translation>没找到你要找的内容？</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Navbar.qml" line="369"/>
        <source>Request application</source>
        <translation>申请应用</translation>
    </message>
</context>
<context>
    <name>NetworkInterfaceRow</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/NetworkInterfaceRow.qml" line="41"/>
        <source>Multi internet inactive</source>
        <translation>多网络未激活</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/NetworkInterfaceRow.qml" line="42"/>
        <source>Multi internet enabled</source>
        <translation>多网络已启用</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/NetworkInterfaceRow.qml" line="44"/>
        <source>Needs attention. Only one interface with active service; Multi Internet is currently inactive. You need 2+ interfaces.</source>
        <translation>需要注意：只有一个接口有可用服务，多网络目前未激活。你需要 2 个或更多接口。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/NetworkInterfaceRow.qml" line="45"/>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>我们正在同时使用多个连接来优化你的应用，避免会话中断。</translation>
    </message>
</context>
<context>
    <name>News</name>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/News.qml" line="99"/>
        <source>Stay in</source>
        <translation>最新动态</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/News.qml" line="122"/>
        <source>View all posts</source>
        <translation>查看所有文章</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/News.qml" line="298"/>
        <source>Check it out!</source>
        <translation>去看看！</translation>
    </message>
</context>
<context>
    <name>NotificationsComponent</name>
    <message>
        <location filename="../qml/quorvel/content/components/NotificationsComponent/NotificationsComponent.qml" line="155"/>
        <source>Loading...</source>
        <translation>加载中…</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/NotificationsComponent/NotificationsComponent.qml" line="235"/>
        <source>There is a new message for you</source>
        <translation>你有一条新消息</translation>
    </message>
    <message numerus="yes">
        <location filename="../qml/quorvel/content/components/NotificationsComponent/NotificationsComponent.qml" line="236"/>
        <source>%n new message(s)</source>
        <translation>
            <numerusform>%n 条新消息</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OneConnectionWarning</name>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/OneConnectionWarning.qml" line="38"/>
        <source>Warning:</source>
        <translation>警告：</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/OneConnectionWarning.qml" line="47"/>
        <source>Multi Internet is currently inactive, </source>
        <translation>多网络目前未激活，</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/OneConnectionWarning.qml" line="48"/>
        <source>you need to have at least two network interfaces selected and with an active service.</source>
        <translation>你需要选择至少两个有可用服务的网络接口。</translation>
    </message>
</context>
<context>
    <name>OptimizeButtonComponent</name>
    <message>
        <location filename="../qml/quorvel/content/components/OptimizeButtonComponent/OptimizeButtonComponent.qml" line="130"/>
        <source>Ready to optimize?</source>
        <translation>准备好优化了吗？</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/OptimizeButtonComponent/OptimizeButtonComponent.qml" line="138"/>
        <source>Add a game or app and ensure the best connection route.</source>
        <translation>添加游戏或应用，确保最佳连接线路。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/OptimizeButtonComponent/OptimizeButtonComponent.qml" line="174"/>
        <source>Add</source>
        <translation>添加</translation>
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
        <translation>上一页</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/PaginationComponent/PaginationComponent.qml" line="194"/>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>PasswordExpiredLoader</name>
    <message>
        <location filename="../qml/quorvel/content/dialogs/PasswordExpiredLoader.qml" line="32"/>
        <source>Your password has expired</source>
        <translation>你的密码已过期</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/PasswordExpiredLoader.qml" line="33"/>
        <source>For security reasons we need you to reset your password.</source>
        <translation>出于安全原因，你需要重置密码。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/PasswordExpiredLoader.qml" line="35"/>
        <source>You will now be disconnected, your connections will be interrupted.
Login again with your new password to continue using.</source>
        <translation>你现在将被登出，连接也将中断。
请使用新密码重新登录以继续使用。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/PasswordExpiredLoader.qml" line="36"/>
        <source>Reset password</source>
        <translation>重置密码</translation>
    </message>
</context>
<context>
    <name>PerformanceBoost</name>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/PerformanceBoost.qml" line="16"/>
        <source>PC boost</source>
        <translation>PC 加速</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/PerformanceBoost.qml" line="46"/>
        <source>System tweaks</source>
        <translation>系统调优</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/PerformanceBoost.qml" line="46"/>
        <source>RAM cleaner</source>
        <translation>内存清理</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/PerformanceBoost.qml" line="46"/>
        <source>DNS optimizer</source>
        <translation>DNS 优化</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/PerformanceBoost.qml" line="99"/>
        <source>New</source>
        <translation>新</translation>
    </message>
</context>
<context>
    <name>PerformanceBoostButtonsRow</name>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/PerformanceBoostButtonsRow.qml" line="19"/>
        <source>System performance enhancements</source>
        <translation>系统性能增强</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/PerformanceBoostButtonsRow.qml" line="55"/>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/PerformanceBoostButtonsRow.qml" line="63"/>
        <source>High performance</source>
        <translation>高性能</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/PerformanceBoostButtonsRow.qml" line="72"/>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
</context>
<context>
    <name>PingChart</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/PingChart.qml" line="19"/>
        <source>Actual ping</source>
        <translation>实际延迟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/PingChart.qml" line="22"/>
        <source>Average ping</source>
        <translation>平均延迟</translation>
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
        <translation>实际延迟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/RttChart/PingDetailsRttChart.qml" line="123"/>
        <source>Latency (ms)</source>
        <translation>延迟 (ms)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/RttChart/PingDetailsRttChart.qml" line="137"/>
        <source>Packet loss</source>
        <translation>丢包</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/RttChart/PingDetailsRttChart.qml" line="176"/>
        <source>Multi internet inactive</source>
        <translation>多网络未激活</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/RttChart/PingDetailsRttChart.qml" line="177"/>
        <source>Multi internet enabled</source>
        <translation>多网络已启用</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/RttChart/PingDetailsRttChart.qml" line="179"/>
        <source>Needs attention. Only one interface with active service; Multi Internet is currently inactive. You need 2+ interfaces.</source>
        <translation>需要注意：只有一个接口有可用服务，多网络目前未激活。你需要 2 个或更多接口。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/RttChart/PingDetailsRttChart.qml" line="180"/>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>我们正在同时使用多个连接来优化你的应用，避免会话中断。</translation>
    </message>
</context>
<context>
    <name>PingGameModal</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingGameModal.qml" line="169"/>
        <source>Region ping test failed</source>
        <translation>地区延迟测试失败</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingGameModal.qml" line="170"/>
        <source>Region ping test completed</source>
        <translation>地区延迟测试完成</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingGameModal.qml" line="171"/>
        <source>Searching ping for selected game regions</source>
        <translation>正在检测所选游戏地区的延迟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingGameModal.qml" line="182"/>
        <source>It could be a network issue or a temporary error.</source>
        <translation>可能是网络问题或临时错误。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingGameModal.qml" line="183"/>
        <source>View region ping results.</source>
        <translation>查看各地区延迟结果。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingGameModal.qml" line="184"/>
        <source>This will only take a few seconds...</source>
        <translation>只需几秒钟…</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingGameModal.qml" line="229"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingGameModal.qml" line="229"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingGameModal.qml" line="263"/>
        <source>View results</source>
        <translation>查看结果</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingGameModal.qml" line="295"/>
        <source>Retry ping test</source>
        <translation>重新测试延迟</translation>
    </message>
</context>
<context>
    <name>PingMonitoring</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="127"/>
        <source>Check the game&apos;s ping</source>
        <translation>检测游戏延迟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="151"/>
        <source>See the ping for multiple game servers based on the region you select.</source>
        <translation>根据你选择的地区，查看多个游戏服务器的延迟。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="177"/>
        <source>Choose a game to ping</source>
        <translation>选择要测延迟的游戏</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="226"/>
        <source>Last result</source>
        <translation>最近结果</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="302"/>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="401"/>
        <source>Best servers</source>
        <translation>最佳服务器</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="404"/>
        <source>Worst servers</source>
        <translation>最差服务器</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="407"/>
        <source>Server region (A-Z)</source>
        <translation>服务器地区（A-Z）</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="410"/>
        <source>Server region (Z-A)</source>
        <translation>服务器地区（Z-A）</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="481"/>
        <source>Servers</source>
        <translation>服务器</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="481"/>
        <source>Higher ping</source>
        <translation>最高延迟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="481"/>
        <source>Lower ping</source>
        <translation>最低延迟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="481"/>
        <source>Average ping</source>
        <translation>平均延迟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="538"/>
        <source>No ping checked yet</source>
        <translation>尚未检测延迟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="539"/>
        <source>Verify the game&apos;s latency without Quorvel. Data will appear here.</source>
        <translation>在不使用 Quorvel 的情况下检测游戏延迟，数据将显示在这里。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="540"/>
        <source>Want to test performance? &lt;a href=&quot;#&quot;&gt;Choose a game to ping&lt;/a&gt;</source>
        <translation>想测试性能？&lt;a href=&quot;#&quot;&gt;选择要测延迟的游戏&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>PopOverCSAT</name>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/PopOverCSAT.qml" line="133"/>
        <source>Rate your connection</source>
        <translation>为你的连接评分</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/PopOverCSAT.qml" line="258"/>
        <source>Bad</source>
        <translation>差</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/PopOverCSAT.qml" line="264"/>
        <source>Regular</source>
        <translation>一般</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/PopOverCSAT.qml" line="270"/>
        <source>Great</source>
        <translation>很好</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/PopOverCSAT.qml" line="392"/>
        <source>Help us understand your choice! Tell us your reasons. Your feedback is important!</source>
        <translation>帮助我们了解你的选择！告诉我们原因，你的反馈非常重要！</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/PopOverCSAT.qml" line="476"/>
        <source>Remove comment</source>
        <translation>删除评论</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/PopOverCSAT.qml" line="476"/>
        <source>Add comment</source>
        <translation>添加评论</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/PopOverCSAT.qml" line="518"/>
        <source>Don&apos;t show again</source>
        <translation>不再显示</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/PopOverCSAT.qml" line="556"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/PopOverCSAT.qml" line="595"/>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
</context>
<context>
    <name>PrioritySelector</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/PrioritySelector.qml" line="48"/>
        <source>Primary</source>
        <translation>优先</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/PrioritySelector.qml" line="54"/>
        <source>Secondary</source>
        <translation>次要</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/PrioritySelector.qml" line="60"/>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/PrioritySelector.qml" line="66"/>
        <source>Blocked</source>
        <translation>已阻止</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/PrioritySelector.qml" line="202"/>
        <source>Set your bandwidth first</source>
        <translation>请先设置带宽</translation>
    </message>
</context>
<context>
    <name>ProcessListCard</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListCard.qml" line="60"/>
        <source>No apps with changed priorities yet</source>
        <translation>暂无更改过优先级的应用</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListCard.qml" line="61"/>
        <source>When you change an app’s priority, the setting remains until the app is removed or set back to default.</source>
        <translation>更改应用的优先级后，该设置将一直保留，直到应用被移除或恢复默认。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListCard.qml" line="83"/>
        <source>No results found</source>
        <translation>未找到结果</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListCard.qml" line="84"/>
        <source>We couldn’t find any process matching your search.</source>
        <translation>未找到与搜索匹配的进程。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListCard.qml" line="85"/>
        <source>Try adjusting your search or check if the process is currently running.</source>
        <translation>请调整搜索内容，或检查该进程是否正在运行。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListCard.qml" line="144"/>
        <source>Apps optimized by Quorvel will appear here</source>
        <translation>Quorvel 优化的应用将显示在这里</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListCard.qml" line="202"/>
        <source>Other apps</source>
        <translation>其他应用</translation>
    </message>
</context>
<context>
    <name>ProcessListToolbar</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListToolbar.qml" line="32"/>
        <source>Running processes</source>
        <translation>运行中的进程</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListToolbar.qml" line="39"/>
        <source>My priorities (%1 blocked %2)</source>
        <translation>我的优先级（已阻止 %1 个 %2）</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListToolbar.qml" line="40"/>
        <source>My priorities</source>
        <translation>我的优先级</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListToolbar.qml" line="51"/>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListToolbar.qml" line="181"/>
        <source>Priority (Default)</source>
        <translation>优先级（默认）</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListToolbar.qml" line="182"/>
        <source>Application (A-Z)</source>
        <translation>应用（A-Z）</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListToolbar.qml" line="183"/>
        <source>Application (Z-A)</source>
        <translation>应用（Z-A）</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListToolbar.qml" line="184"/>
        <source>Download (High - Low)</source>
        <translation>下载（从高到低）</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListToolbar.qml" line="185"/>
        <source>Download (Low - High)</source>
        <translation>下载（从低到高）</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListToolbar.qml" line="186"/>
        <source>Upload (High - Low)</source>
        <translation>上传（从高到低）</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListToolbar.qml" line="187"/>
        <source>Upload (Low - High)</source>
        <translation>上传（从低到高）</translation>
    </message>
</context>
<context>
    <name>ProcessRow</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessRow.qml" line="99"/>
        <source>Optimized</source>
        <translation>已优化</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessRow.qml" line="266"/>
        <source>Inactive</source>
        <translation>未激活</translation>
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
        <translation>个人资料</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="47"/>
        <source>More Details</source>
        <translation>更多详情</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="102"/>
        <source>Log Out</source>
        <translation>退出登录</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="155"/>
        <source>My data</source>
        <translation>我的数据</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="187"/>
        <source>Email</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="235"/>
        <source>Internet Provider</source>
        <translation>网络运营商</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="274"/>
        <source>Country</source>
        <translation>国家/地区</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="320"/>
        <source>My affiliate link</source>
        <translation>我的推广链接</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="347"/>
        <source>Activate</source>
        <translation>激活</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="394"/>
        <source>Link copied to clipboard</source>
        <translation>链接已复制到剪贴板</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="455"/>
        <source>Log out</source>
        <translation>退出登录</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="456"/>
        <source> Are you sure you want to log out? </source>
        <translation> 确定要退出登录吗？ </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="457"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="458"/>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
</context>
<context>
    <name>ProtectedCredentialStore</name>
    <message>
        <location filename="../login/protected_credential_store.cpp" line="72"/>
        <source>It was saved by another user or has been altered.</source>
        <translation>它由其他用户保存，或已被篡改。</translation>
    </message>
    <message>
        <location filename="../login/protected_credential_store.cpp" line="77"/>
        <location filename="../login/protected_credential_store.cpp" line="89"/>
        <source>Saved password</source>
        <translation>已保存的密码</translation>
    </message>
    <message>
        <location filename="../login/protected_credential_store.cpp" line="78"/>
        <source>The saved password cannot be read. Please log in again. %1</source>
        <translation>无法读取已保存的密码，请重新登录。%1</translation>
    </message>
    <message>
        <location filename="../login/protected_credential_store.cpp" line="90"/>
        <source>The password cannot be saved: %1</source>
        <translation>无法保存密码：%1</translation>
    </message>
</context>
<context>
    <name>PwdChangeRect</name>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="84"/>
        <source>Reset your password</source>
        <translation>重置你的密码</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="94"/>
        <source>The password you received is temporary. We ask that you reset it now.</source>
        <translation>你收到的是临时密码，请立即重置。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="105"/>
        <source>New password</source>
        <translation>新密码</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="112"/>
        <source>Confirm new password</source>
        <translation>确认新密码</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="132"/>
        <source>Your password must include:</source>
        <translation>你的密码必须包含：</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="143"/>
        <source>At least 8 characters</source>
        <translation>至少 8 个字符</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="150"/>
        <source>At least a number</source>
        <translation>至少一个数字</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="155"/>
        <source>At least a symbol</source>
        <translation>至少一个符号</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="160"/>
        <source>At least a lowercase letter</source>
        <translation>至少一个小写字母</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="165"/>
        <source>At least an uppercase letter</source>
        <translation>至少一个大写字母</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="204"/>
        <source>&lt;b&gt;Oops, something went wrong!&lt;/b&gt; Please try again, and if the issue persists, contact support.</source>
        <translation>&lt;b&gt;哎呀，出错了！&lt;/b&gt;请重试，如果问题仍然存在，请联系客服。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="310"/>
        <source>Confirm and Login</source>
        <translation>确认并登录</translation>
    </message>
</context>
<context>
    <name>QuorvelToolTip</name>
    <message>
        <location filename="../qml/quorvel/content/components/ToolTip/QuorvelToolTip.qml" line="66"/>
        <source>New</source>
        <translation>新</translation>
    </message>
</context>
<context>
    <name>Quorvel_ConfigLine</name>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/Quorvel_ConfigLine.qml" line="123"/>
        <source>Beta</source>
        <translation>测试版</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/Quorvel_ConfigLine.qml" line="138"/>
        <source>Recommended</source>
        <translation>推荐</translation>
    </message>
</context>
<context>
    <name>Quorvel_Page</name>
    <message>
        <location filename="../qml/quorvel/content/components/Quorvel_Page.qml" line="191"/>
        <source>New</source>
        <translation>新</translation>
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
        <translation>已使用</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/RAMInfoCard.qml" line="149"/>
        <source>Available</source>
        <translation>可用</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/RAMInfoCard.qml" line="157"/>
        <source>Total</source>
        <translation>总计</translation>
    </message>
</context>
<context>
    <name>RamCleanerErrorModal</name>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerErrorModal.qml" line="52"/>
        <source>Why is this feature unavailable?</source>
        <translation>为什么此功能不可用？</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerErrorModal.qml" line="106"/>
        <source>The RAM cleaner is not offered on this system</source>
        <translation>此系统不提供内存清理功能</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerErrorModal.qml" line="107"/>
        <source>Something on your system is preventing Quorvel from running it.</source>
        <translation>你的系统中有某些因素阻止了 Quorvel 运行此功能。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerErrorModal.qml" line="115"/>
        <source>Possible causes:</source>
        <translation>可能的原因：</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerErrorModal.qml" line="120"/>
        <source>Quorvel does not hold the %1 capability, which the RAM cleaner&apos;s check asks for</source>
        <translation>Quorvel 不具备内存清理检查所需的 %1 权能</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerErrorModal.qml" line="136"/>
        <source>Nothing needs to change: Quorvel runs without any capability, so the RAM cleaner is not offered on this system, and Linux manages the memory of your programs itself</source>
        <translation>无需做任何更改：Quorvel 在不具备任何权能的情况下运行，因此本系统不提供内存清理，Linux 会自行管理您程序的内存</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerErrorModal.qml" line="122"/>
        <source>The kernel refuses process_madvise: it is older than 5.10, or a security policy (SELinux, AppArmor, seccomp) blocks the call</source>
        <translation>内核拒绝了 process_madvise：内核版本低于 5.10，或安全策略（SELinux、AppArmor、seccomp）阻止了该调用</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerErrorModal.qml" line="131"/>
        <source>What you can try:</source>
        <translation>你可以尝试：</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerErrorModal.qml" line="137"/>
        <source>Use a kernel of version 5.10 or later</source>
        <translation>使用 5.10 或更高版本的内核</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerErrorModal.qml" line="138"/>
        <source>Look in the system log for a denied process_madvise and allow it in your security policy</source>
        <translation>在系统日志中查找被拒绝的 process_madvise，并在安全策略中允许它</translation>
    </message>
</context>
<context>
    <name>RamCleanerTab</name>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="93"/>
        <source>The RAM cleaner is not offered on this system</source>
        <translation>此系统不提供内存清理功能</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="94"/>
        <source>This feature is blocked on your system</source>
        <translation>此功能在你的系统上被阻止</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="96"/>
        <source>Quorvel runs without any capability, and Linux manages the memory of your programs itself: nothing needs to change.</source>
        <translation>Quorvel 不持有任何权能（capability）运行，Linux 会自行管理你的程序内存：无需做任何更改。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="97"/>
        <source>Quorvel couldn&apos;t access the system resources needed to run it.</source>
        <translation>Quorvel 无法访问运行此功能所需的系统资源。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="99"/>
        <source>Want to know why? &lt;a href=&apos;#&apos;&gt;See the details&lt;/a&gt;</source>
        <translation>想知道原因？&lt;a href=&apos;#&apos;&gt;查看详情&lt;/a&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="100"/>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>想知道可能的原因？&lt;a href=&apos;#&apos;&gt;查看可能的解决方法&lt;/a&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="144"/>
        <source>Allow list</source>
        <translation>白名单</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="158"/>
        <source>Don&apos;t clean these apps</source>
        <translation>不清理这些应用</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="194"/>
        <source>Add App</source>
        <translation>添加应用</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="223"/>
        <source>No exceptions added</source>
        <translation>未添加例外</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="224"/>
        <source>Keep your essential apps untouched</source>
        <translation>重要应用不做清理</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="225"/>
        <source>Prefer not to clean a specific app? &lt;a href=&apos;#&apos;&gt;Add app&lt;/a&gt;</source>
        <translation>不想清理某个应用？&lt;a href=&apos;#&apos;&gt;添加应用&lt;/a&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="244"/>
        <source>Application</source>
        <translation>应用</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="248"/>
        <source>Local</source>
        <translation>位置</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="339"/>
        <source>Allow list updated!</source>
        <translation>白名单已更新！</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="340"/>
        <source>%1 was removed.</source>
        <translation>已移除 %1。</translation>
    </message>
</context>
<context>
    <name>RamStatusCard</name>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamStatusCard.qml" line="33"/>
        <source>RAM cleaner</source>
        <translation>内存清理</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamStatusCard.qml" line="57"/>
        <source>Boost system performance by clearing unnecessary memory.&lt;br&gt;Useful after extended use or when multiple apps are running.</source>
        <translation>清理不必要的内存，提升系统性能。&lt;br&gt;适合长时间使用后或同时运行多个应用时使用。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamStatusCard.qml" line="85"/>
        <source>Needs cleaning</source>
        <translation>需要清理</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamStatusCard.qml" line="121"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamStatusCard.qml" line="178"/>
        <source>Clean</source>
        <translation>清理</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamStatusCard.qml" line="278"/>
        <source>Used</source>
        <translation>已用</translation>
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
        <translation>空闲</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamStatusCard.qml" line="304"/>
        <source>%1 GB total</source>
        <translation>共 %1 GB</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamStatusCard.qml" line="314"/>
        <source>Memory cleaned successfully</source>
        <translation>内存清理成功</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamStatusCard.qml" line="315"/>
        <source>%1 GB of RAM is now free.</source>
        <translation>已释放 %1 GB 内存。</translation>
    </message>
</context>
<context>
    <name>RealTimeMonitoringTab</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="42"/>
        <source>Server Monitoring</source>
        <translation>服务器监控</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="89"/>
        <source>Follow the ping variation of your connection in real time.</source>
        <translation>实时追踪你的连接延迟变化。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="94"/>
        <source>IP address </source>
        <translation>IP 地址 </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="160"/>
        <source>View logs</source>
        <translation>查看日志</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="182"/>
        <source>All metrics</source>
        <translation>所有指标</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="185"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="257"/>
        <source>Jitter</source>
        <translation>抖动</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="188"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="268"/>
        <source>Latency</source>
        <translation>延迟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="191"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="279"/>
        <source>Packet loss</source>
        <translation>丢包</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="208"/>
        <source>1 min</source>
        <translation>1 分钟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="211"/>
        <source>5 min</source>
        <translation>5 分钟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="214"/>
        <source>15 min</source>
        <translation>15 分钟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="217"/>
        <source>30 min</source>
        <translation>30 分钟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="339"/>
        <source>ms | seconds</source>
        <translation>ms | 秒</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="368"/>
        <source>Monitoring disabled</source>
        <translation>监控已关闭</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="369"/>
        <source>Measure your connection without Quorvel. Data will appear.</source>
        <translation>在不使用 Quorvel 的情况下测量你的连接，数据将显示在这里。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="370"/>
        <source>View servers ping tracking? &lt;a href=&quot;#&quot;&gt; Enable&lt;/a&gt;</source>
        <translation>想查看服务器延迟追踪？&lt;a href=&quot;#&quot;&gt; 启用&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>RegionRemovedLoader</name>
    <message>
        <location filename="../qml/quorvel/content/dialogs/RegionRemovedLoader.qml" line="30"/>
        <source>Your connection to %1 has been paused — select another server</source>
        <translation>你与 %1 的连接已暂停 — 请选择其他服务器</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/RegionRemovedLoader.qml" line="31"/>
        <source>The server &apos;%1&apos; is currently unavailable. Change the server to keep your connection optimized.</source>
        <translation>服务器“%1”当前不可用。请更换服务器，以保持连接优化。</translation>
    </message>
</context>
<context>
    <name>RegionSelection</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="28"/>
        <source>World</source>
        <translation>全球</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="29"/>
        <source>Africa</source>
        <translation>非洲</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="30"/>
        <source>Asia</source>
        <translation>亚洲</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="31"/>
        <source>North America</source>
        <translation>北美</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="32"/>
        <source>South America</source>
        <translation>南美</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="33"/>
        <source>Europe</source>
        <translation>欧洲</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="34"/>
        <source>Oceania</source>
        <translation>大洋洲</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="45"/>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="131"/>
        <source>Automatic server selection</source>
        <translation>自动选择服务器</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="46"/>
        <source>Quorvel dynamically selects the most efficient routes for your connection, optimizing it based on the game region, either globally or continentally.</source>
        <translation>Quorvel 会根据游戏地区（全球或按大洲）动态选择最高效的线路来优化你的连接。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="47"/>
        <source>For reduced latency and improved stability without needing to know the game server location.</source>
        <translation>无需知道游戏服务器位置，即可降低延迟、提升稳定性。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="50"/>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="134"/>
        <source>Manual server selection</source>
        <translation>手动选择服务器</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="51"/>
        <source>You select the Quorvel server closest to the game server to optimize your connection and potentially reduce latency.</source>
        <translation>由你选择距离游戏服务器最近的 Quorvel 服务器，以优化连接并有望降低延迟。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="52"/>
        <source>For reduced latency and improved stability, or to force a specific region by selecting a nearby server.</source>
        <translation>用于降低延迟、提升稳定性，或通过选择附近的服务器强制指定某个地区。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="55"/>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="137"/>
        <source>Community server selection</source>
        <translation>选择社区服务器</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="56"/>
        <source>Quorvel dynamically selects the most efficient routes for your connection, optimizing it based on the Community server region.</source>
        <translation>Quorvel 会根据社区服务器所在地区动态选择最高效的线路来优化你的连接。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="57"/>
        <source>For reduced latency and improved stability when connecting to a Community server.</source>
        <translation>连接社区服务器时降低延迟、提升稳定性。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="64"/>
        <source>Select a route for %1</source>
        <translation>为 %1 选择线路</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="73"/>
        <source>When to use it?</source>
        <translation>何时使用？</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="132"/>
        <source>Choose the region you&apos;re going to play, and we will find our closest server.</source>
        <translation>选择你要游玩的地区，我们会为你找到最近的服务器。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="135"/>
        <source>Select one of our servers close to the server you&apos;re going to play.</source>
        <translation>选择一台离你要游玩的服务器较近的 Quorvel 服务器。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="138"/>
        <source>Select one of those listed community servers that you want to connect.</source>
        <translation>从列表中选择你要连接的社区服务器。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="283"/>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="520"/>
        <source>What&apos;s the difference?</source>
        <translation>有什么区别？</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="398"/>
        <source>Global</source>
        <translation>全球</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="398"/>
        <source>Continental</source>
        <translation>按大洲</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="448"/>
        <source>Attention.</source>
        <translation>注意。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="449"/>
        <source>To guarantee stability and reduce latency when manually selecting, you must choose the Quorvel server closest to the game server, otherwise the service may lose efficiency.</source>
        <translation>手动选择时，为确保稳定并降低延迟，你必须选择距离游戏服务器最近的 Quorvel 服务器，否则服务效果可能会下降。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="533"/>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="544"/>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="556"/>
        <source>Community</source>
        <translation>社区</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="568"/>
        <source>Find out more </source>
        <translation>了解更多 </translation>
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
        <translation>申请新游戏/应用</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="290"/>
        <source>Official</source>
        <translation>官方</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="298"/>
        <source>Private server</source>
        <translation>私服</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="330"/>
        <source>Insert info</source>
        <translation>填写信息</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="348"/>
        <source>Official name *</source>
        <translation>官方名称 *</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="349"/>
        <source>Please enter a valid official name</source>
        <translation>请输入有效的官方名称</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="359"/>
        <source>Private server name *</source>
        <translation>私服名称 *</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="360"/>
        <source>Please enter a valid server name</source>
        <translation>请输入有效的服务器名称</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="371"/>
        <source>Private server website *</source>
        <translation>私服网站 *</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="372"/>
        <source>Official website *</source>
        <translation>官方网站 *</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="373"/>
        <source>Please enter the complete URL, including http:// or https://</source>
        <translation>请输入完整的 URL，包括 http:// 或 https://</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="411"/>
        <source>Regional block</source>
        <translation>地区限制</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="444"/>
        <source> Can’t access the game because of your location? That’s a regional block.&lt;br&gt;Check this if access is restricted by region.&lt;br&gt;You can add more info below (e.g. Japan only)</source>
        <translation> 因为所在位置无法访问游戏？这就是地区限制。&lt;br&gt;如果访问受地区限制，请勾选此项。&lt;br&gt;你可以在下方补充更多信息（例如：仅限日本）</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="456"/>
        <source>Enter additional info (Optional)</source>
        <translation>输入补充信息（可选）</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="487"/>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="513"/>
        <source>Pick a running process</source>
        <translation>选择正在运行的进程</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="487"/>
        <source>Help us identify the game/app</source>
        <translation>帮助我们识别该游戏/应用</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="497"/>
        <source>Keep the game/app open so that it appears in the selection list.</source>
        <translation>请保持游戏/应用处于打开状态，以便它出现在选择列表中。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="506"/>
        <source>I don&apos;t have it installed on my device</source>
        <translation>我的设备上没有安装</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="583"/>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="652"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="738"/>
        <source>Processing request</source>
        <translation>正在处理申请</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="751"/>
        <source>Request</source>
        <translation>申请</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="768"/>
        <source>Pick a running process to continue.</source>
        <translation>请选择一个正在运行的进程以继续。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="768"/>
        <source>Fill in all required fields to continue</source>
        <translation>请填写所有必填项以继续</translation>
    </message>
</context>
<context>
    <name>ResultsPage</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="54"/>
        <source>DNS Resolution</source>
        <translation>DNS 解析</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="60"/>
        <source>Protocol Latency</source>
        <translation>协议延迟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="66"/>
        <source>Connection Performance</source>
        <translation>连接性能</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="72"/>
        <source>Data Routing</source>
        <translation>数据路由</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="247"/>
        <source>Network analyzer</source>
        <translation>网络分析器</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="254"/>
        <source>Connection diagnostic</source>
        <translation>连接诊断</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="305"/>
        <source>Scanner failed: %1</source>
        <translation>扫描失败：%1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="306"/>
        <source>Scanner failed!</source>
        <translation>扫描失败！</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="327"/>
        <source>Completed before it: %1</source>
        <translation>此前已完成：%1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="328"/>
        <source>No test completed before it.</source>
        <translation>此前没有完成任何测试。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="377"/>
        <source>Last result</source>
        <translation>最近结果</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="377"/>
        <source>Result from history</source>
        <translation>历史结果</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="408"/>
        <source>Internet Provider</source>
        <translation>网络运营商</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="417"/>
        <source>IP address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="426"/>
        <source>User location</source>
        <translation>用户位置</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="478"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="479"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="510"/>
        <source>Activity</source>
        <translation>活动</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="480"/>
        <source>Shows how your connection performs across various activities even during heavy network usage.</source>
        <translation>显示你的连接在各类活动中的表现，包括网络高负载时。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="481"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="611"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="695"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1326"/>
        <source>Performance</source>
        <translation>表现</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="482"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="696"/>
        <source>Metrics:</source>
        <translation>指标：</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="483"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="515"/>
        <source>Web browsing</source>
        <translation>网页浏览</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="484"/>
        <source>Download: &gt; 2 Mb/s | Upload: &gt; 100 Kb/s | Latency: &amp;lt; 500 ms</source>
        <translation>下载：&gt; 2 Mb/s | 上传：&gt; 100 Kb/s | 延迟：&amp;lt; 500 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="485"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="515"/>
        <source>Audio calls</source>
        <translation>语音通话</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="486"/>
        <source>Download: &gt; 100 Kb/s | Upload: &gt; 100 Kb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>下载：&gt; 100 Kb/s | 上传：&gt; 100 Kb/s | 延迟（第 95 百分位）：&amp;lt; 400 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="487"/>
        <source>4K video streaming</source>
        <translation>4K 视频播放</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="488"/>
        <source>Download: &gt; 25 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>下载：&gt; 25 Mb/s | 延迟（第 95 百分位）：&amp;lt; 400 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="489"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="516"/>
        <source>Video conferencing</source>
        <translation>视频会议</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="491"/>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 5 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>下载：&gt; 10 Mb/s | 上传：&gt; 5 Mb/s | 延迟（第 95 百分位）：&amp;lt; 400 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="492"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="516"/>
        <source>Low latency gaming</source>
        <translation>低延迟游戏</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="494"/>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 3 Mb/s | Latency (95th percentile): &amp;lt; 40 ms</source>
        <translation>下载：&gt; 10 Mb/s | 上传：&gt; 3 Mb/s | 延迟（第 95 百分位）：&amp;lt; 40 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="515"/>
        <source>4k video streaming</source>
        <translation>4K 视频播放</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="532"/>
        <source>Under ideal conditions</source>
        <translation>理想条件下</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="535"/>
        <source>Under load conditions</source>
        <translation>负载条件下</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="608"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="609"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="961"/>
        <source>Latency</source>
        <translation>延迟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="610"/>
        <source>Shows how long it takes for data to travel between your device and the server. The lower the latency, the faster your connection responds.</source>
        <translation>显示数据在你的设备与服务器之间传输所需的时间。延迟越低，连接响应越快。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="616"/>
        <source>No load</source>
        <translation>无负载</translation>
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
        <translation>负载下（下载）</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="629"/>
        <source>Under load (Upload)</source>
        <translation>负载下（上传）</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="692"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="693"/>
        <source>Bufferbloat</source>
        <translation>缓冲膨胀</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="694"/>
        <source>Shows how your connection handles heavy traffic. Lower latency increases indicate better stability.</source>
        <translation>显示你的连接在高流量下的表现。延迟增幅越小，稳定性越好。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="697"/>
        <source>A+</source>
        <translation>A+</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="697"/>
        <source>Latency increase &amp;lt; 5 ms</source>
        <translation>延迟增加 &amp;lt; 5 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="698"/>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="698"/>
        <source>Latency increase &amp;lt; 30 ms</source>
        <translation>延迟增加 &amp;lt; 30 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="699"/>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="699"/>
        <source>Latency increase &amp;lt; 60 ms</source>
        <translation>延迟增加 &amp;lt; 60 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="700"/>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="700"/>
        <source>Latency increase &amp;lt; 200 ms</source>
        <translation>延迟增加 &amp;lt; 200 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="701"/>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="701"/>
        <source>Latency increase &amp;lt; 400 ms</source>
        <translation>延迟增加 &amp;lt; 400 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="702"/>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="702"/>
        <source>Latency increase &gt;= 400 ms</source>
        <translation>延迟增加 &gt;= 400 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="733"/>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="734"/>
        <source>The speed at which you receive data from the internet, like when downloading files or streaming videos. The higher the speed, the faster you can access online content.</source>
        <translation>从互联网接收数据的速度，例如下载文件或观看在线视频时。速度越快，访问在线内容就越快。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="754"/>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="755"/>
        <source>The speed at which you send data to the internet, such as uploading files or streaming live videos. A higher upload speed means faster uploads.</source>
        <translation>向互联网发送数据的速度，例如上传文件或进行直播时。上传速度越快，上传就越快。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="782"/>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="783"/>
        <source>UDP (User Datagram Protocol)</source>
        <translation>UDP（用户数据报协议）</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="784"/>
        <source>UDP is a protocol used to send data quickly, without checking if every piece arrives correctly. It&apos;s great for activities that need speed and can handle small losses, like online gaming and live streaming.</source>
        <translation>UDP 是一种快速发送数据的协议，不会检查每个数据包是否正确到达。它非常适合需要速度且能容忍少量丢失的活动，例如在线游戏和直播。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="788"/>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="789"/>
        <source>TCP (Transmission Control Protocol)</source>
        <translation>TCP（传输控制协议）</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="790"/>
        <source>TCP ensures all data arrives safely and in the correct order. It&apos;s more reliable but a bit slower than UDP, making it perfect for activities like web browsing or downloading files.</source>
        <translation>TCP 确保所有数据安全、按正确顺序到达。它比 UDP 更可靠，但稍慢一些，非常适合网页浏览或下载文件等活动。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="794"/>
        <source>ICMP</source>
        <translation>ICMP</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="795"/>
        <source>ICMP (Internet Control Message Protocol)</source>
        <translation>ICMP（互联网控制报文协议）</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="796"/>
        <source>ICMP is a protocol used to check the status of the network, like when you &apos;ping&apos; to test your connection. It&apos;s not used to transmit data like UDP and TCP but helps diagnose network issues.</source>
        <translation>ICMP 是一种用于检查网络状态的协议，例如你用“ping”测试连接时。它不像 UDP 和 TCP 那样用于传输数据，但有助于诊断网络问题。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="840"/>
        <source>Timeout</source>
        <translation>超时</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="846"/>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="852"/>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="858"/>
        <source>High</source>
        <translation>高</translation>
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
        <translation>MTR 统计</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="901"/>
        <source>Shows the different stages your connection goes through to reach the server. It helps you check for any slowdowns or data loss along the way.</source>
        <translation>显示你的连接到达服务器所经过的各个节点，帮助你检查途中是否有减速或数据丢失。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="902"/>
        <source>Routing</source>
        <translation>路由</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="917"/>
        <source>Host</source>
        <translation>主机</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="974"/>
        <source>Latency (also known as ping) is the time it takes data to travel from your device to the server and back. Lower latency means faster response times.</source>
        <translation>延迟（也称 Ping 值）是数据从你的设备到服务器再返回所需的时间。延迟越低，响应越快。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1023"/>
        <source>Loss</source>
        <translation>丢失</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1027"/>
        <source>Sent</source>
        <translation>已发送</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1031"/>
        <source>Received</source>
        <translation>已接收</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1035"/>
        <source>Best</source>
        <translation>最佳</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1039"/>
        <source>Average</source>
        <translation>平均</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1043"/>
        <source>Worst</source>
        <translation>最差</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1047"/>
        <source>Last</source>
        <translation>最近</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1103"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1104"/>
        <source>DNS server status</source>
        <translation>DNS 服务器状态</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1105"/>
        <source>DNS translates the website addresses you access. Here, you can see how fast your DNS server responds, indicating if it&apos;s working properly and at a good speed.</source>
        <translation>DNS 负责转换你访问的网站地址。在这里，你可以查看 DNS 服务器的响应速度，了解它是否正常工作、速度是否理想。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1106"/>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1117"/>
        <source>Server</source>
        <translation>服务器</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1121"/>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1125"/>
        <source>Average response</source>
        <translation>平均响应</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1129"/>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1193"/>
        <source>Unresponsive</source>
        <translation>无响应</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1197"/>
        <source>Slowest</source>
        <translation>最慢</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1201"/>
        <source>Fastest</source>
        <translation>最快</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1330"/>
        <source>%1 Mb/s</source>
        <translation>%1 Mb/s</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1352"/>
        <source>Data Used:</source>
        <translation>已用流量：</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1357"/>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1363"/>
        <source>Average Ping:</source>
        <translation>平均延迟：</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1374"/>
        <source>Jitter:</source>
        <translation>抖动：</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1410"/>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1413"/>
        <source>Jitter</source>
        <translation>抖动</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1422"/>
        <source>Average latency</source>
        <translation>平均延迟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1435"/>
        <source>Packet</source>
        <translation>数据包</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1447"/>
        <source>Number of packets sent and received.</source>
        <translation>已发送和已接收的数据包数量。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1489"/>
        <source>Packet loss</source>
        <translation>丢包</translation>
    </message>
</context>
<context>
    <name>RouteApply</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RouteApply.js" line="15"/>
        <source>Routes could not be applied.</source>
        <translation>无法应用线路。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RouteApply.js" line="19"/>
        <source>Routes applied successfully!</source>
        <translation>线路应用成功！</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RouteApply.js" line="20"/>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>启动游戏，享受稳定的连接。</translation>
    </message>
</context>
<context>
    <name>RouteDetails</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/RouteDetails.qml" line="18"/>
        <source>Quorvel server</source>
        <translation>Quorvel 服务器</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/RouteDetails.qml" line="18"/>
        <source>Network Interface</source>
        <translation>网络接口</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/RouteDetails.qml" line="18"/>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/RouteDetails.qml" line="18"/>
        <source>Sent</source>
        <translation>已发送</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/RouteDetails.qml" line="19"/>
        <source>Received</source>
        <translation>已接收</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/RouteDetails.qml" line="19"/>
        <source>Jitter</source>
        <translation>抖动</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/RouteDetails.qml" line="19"/>
        <source>Average ping</source>
        <translation>平均延迟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/RouteDetails.qml" line="19"/>
        <source>Lower ping</source>
        <translation>最低延迟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/RouteDetails.qml" line="19"/>
        <source>Higher ping</source>
        <translation>最高延迟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/RouteDetails.qml" line="20"/>
        <source>Last ping</source>
        <translation>最近延迟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/RouteDetails.qml" line="20"/>
        <source>Packet loss</source>
        <translation>丢包</translation>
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
        <translation>已建立</translation>
    </message>
    <message>
        <location filename="../models/routes_details_model.cpp" line="108"/>
        <source>Lost</source>
        <translation>已丢失</translation>
    </message>
    <message>
        <location filename="../models/routes_details_model.cpp" line="141"/>
        <source>All</source>
        <translation>全部</translation>
    </message>
</context>
<context>
    <name>ScannerCard</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerCard.qml" line="56"/>
        <source>Requirement</source>
        <translation>要求</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerCard.qml" line="129"/>
        <source>Learn more</source>
        <translation>了解更多</translation>
    </message>
</context>
<context>
    <name>ScannerFinishModal</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerFinishModal.qml" line="77"/>
        <source>Share on social media.</source>
        <translation>分享到社交媒体。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerFinishModal.qml" line="86"/>
        <source>SHOW IT OFF!</source>
        <translation>秀出来！</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerFinishModal.qml" line="98"/>
        <source>Great stats?</source>
        <translation>数据很亮眼？</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerFinishModal.qml" line="98"/>
        <source>Flex it!</source>
        <translation>晒一晒！</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerFinishModal.qml" line="99"/>
        <source>Connection issues?</source>
        <translation>连接有问题？</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerFinishModal.qml" line="99"/>
        <source>Let your friends know!</source>
        <translation>告诉你的朋友！</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerFinishModal.qml" line="100"/>
        <source>Unstable gameplay?</source>
        <translation>游戏不稳定？</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerFinishModal.qml" line="100"/>
        <source>Optimize with Quorvel!</source>
        <translation>用 Quorvel 优化！</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerFinishModal.qml" line="159"/>
        <source>Export result</source>
        <translation>导出结果</translation>
    </message>
</context>
<context>
    <name>ScannerHistoryPopup</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerHistoryPopup.qml" line="88"/>
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerHistoryPopup.qml" line="96"/>
        <source>Past scanner results</source>
        <translation>过往扫描结果</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerHistoryPopup.qml" line="35"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerHistoryPopup.qml" line="235"/>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerHistoryPopup.qml" line="251"/>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerHistoryPopup.qml" line="255"/>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerHistoryPopup.qml" line="259"/>
        <source>Performance</source>
        <translation>表现</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerHistoryPopup.qml" line="263"/>
        <source>Routing</source>
        <translation>路由</translation>
    </message>
</context>
<context>
    <name>ScannerRunningModal</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="21"/>
        <source>Verifying DNS Resolution</source>
        <translation>正在验证 DNS 解析</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="24"/>
        <source>Checking DNS server response time...</source>
        <translation>正在检查 DNS 服务器响应时间…</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="26"/>
        <source>Measuring average DNS resolution speed...</source>
        <translation>正在测量 DNS 平均解析速度…</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="28"/>
        <source>Assessing server location...</source>
        <translation>正在评估服务器位置…</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="33"/>
        <source>Checking Protocol Latency</source>
        <translation>正在检查协议延迟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="36"/>
        <source>Measuring jitter to assess data transmission...</source>
        <translation>正在测量抖动以评估数据传输…</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="38"/>
        <source>Checking average latency for each protocol...</source>
        <translation>正在检查各协议的平均延迟…</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="40"/>
        <source>Tracking packet transmission rates...</source>
        <translation>正在追踪数据包传输速率…</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="42"/>
        <source>Measuring packet loss to detect connection...</source>
        <translation>正在测量丢包以检测连接…</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="47"/>
        <source>Measuring Connection Performance</source>
        <translation>正在测量连接性能</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="50"/>
        <source>Measuring bufferbloat ...</source>
        <translation>正在测量缓冲膨胀…</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="52"/>
        <source>Checking latency under no load, download, and upload...</source>
        <translation>正在检查无负载、下载和上传时的延迟…</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="54"/>
        <source>Analyzing performance for browsing, calls, and gaming...</source>
        <translation>正在分析浏览、通话和游戏的表现…</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="56"/>
        <source>Measuring download speed for data transfer...</source>
        <translation>正在测量数据传输的下载速度…</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="58"/>
        <source>Verifying upload speed...</source>
        <translation>正在验证上传速度…</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="63"/>
        <source>Analyzing Data Routing</source>
        <translation>正在分析数据路由</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="66"/>
        <source>Measuring each route&apos;s latency...</source>
        <translation>正在测量每条路由的延迟…</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="68"/>
        <source>Tracking packet loss at each hop...</source>
        <translation>正在追踪每个跃点的丢包…</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="70"/>
        <source>Monitoring sent and received data...</source>
        <translation>正在监控发送和接收的数据…</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="72"/>
        <source>Evaluating response times...</source>
        <translation>正在评估响应时间…</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="74"/>
        <source>Identifying routes with high latency...</source>
        <translation>正在识别高延迟路由…</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="79"/>
        <source>Scanner completed</source>
        <translation>扫描完成</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="82"/>
        <source>Check out your results now</source>
        <translation>立即查看你的结果</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="92"/>
        <source>Fetching configuration...</source>
        <translation>正在获取配置…</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="93"/>
        <source>Fetching servers list...</source>
        <translation>正在获取服务器列表…</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="94"/>
        <source>Selecting best server based on ping...</source>
        <translation>正在根据延迟选择最佳服务器…</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="95"/>
        <source>Starting bufferbloat test...</source>
        <translation>正在开始缓冲膨胀测试…</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="96"/>
        <source>Starting download test...</source>
        <translation>正在开始下载测试…</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="97"/>
        <source>Testing download speed...</source>
        <translation>正在测试下载速度…</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="98"/>
        <source>Starting upload test...</source>
        <translation>正在开始上传测试…</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="99"/>
        <source>Testing upload speed...</source>
        <translation>正在测试上传速度…</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="326"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="337"/>
        <source>Scanner failed!</source>
        <translation>扫描失败！</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="407"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="446"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="446"/>
        <source>View results</source>
        <translation>查看结果</translation>
    </message>
</context>
<context>
    <name>ScannerSelection</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="15"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="60"/>
        <source>What do you want to analyze?</source>
        <translation>你想分析什么？</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="61"/>
        <source>Select which aspects of your internet connection to analyze. Uncheck any you don’t need, or keep all selected for a full network diagnostic.</source>
        <translation>选择要分析的网络连接项目。取消勾选不需要的项目，或保持全选以进行完整的网络诊断。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="95"/>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="168"/>
        <source>Verify DNS Resolution</source>
        <translation>验证 DNS 解析</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="169"/>
        <source>Check if your current DNS server is working. It ensures fast, secure access to game servers.</source>
        <translation>检查你当前的 DNS 服务器是否正常工作，确保快速、安全地访问游戏服务器。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="170"/>
        <source>DNS Resolution</source>
        <translation>DNS 解析</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="171"/>
        <source>When you start a game, your device instantly converts domain names into IP addresses, connecting you to game servers seamlessly.

Fast DNS resolution ensures you stay in the game without delays.

It&apos;s crucial for a smooth gaming experience where every second counts.</source>
        <translation>当你启动游戏时，设备会立即将域名转换为 IP 地址，让你顺畅连接到游戏服务器。

快速的 DNS 解析能让你毫无延迟地留在游戏中。

在分秒必争的游戏中，这对流畅体验至关重要。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="182"/>
        <source>Measure Connection Performance</source>
        <translation>测量连接性能</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="183"/>
        <source>Check your connection speed and evaluate the key factors that influence its quality to ensure fast, lag-free, and smooth gameplay.</source>
        <translation>检查你的连接速度，评估影响连接质量的关键因素，确保游戏快速、无卡顿且流畅。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="184"/>
        <source>Connection Speed</source>
        <translation>连接速度</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="185"/>
        <source>Connection speed measures how fast data travels from your device to game servers.

Higher speed means smoother gameplay, with your actions registering in real-time.

Throughput checks how well your connection handles large volumes of data during intense matches, keeping you ahead.</source>
        <translation>连接速度衡量数据从你的设备传输到游戏服务器的快慢。

速度越快，游戏越流畅，你的操作也能实时生效。

吞吐量检测可检查你的连接在激烈对局中处理大量数据的能力，让你保持领先。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="202"/>
        <source>Check Protocol Latency</source>
        <translation>检查协议延迟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="203"/>
        <source>Evaluate connection stability and performance in UDP, TCP, and ICMP protocols by measuring latency, jitter, and packet loss.</source>
        <translation>通过测量延迟、抖动和丢包，评估 UDP、TCP 和 ICMP 协议下的连接稳定性和性能。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="204"/>
        <source>Connection Quality</source>
        <translation>连接质量</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="205"/>
        <source>Connection quality isn’t just about speed—it’s also about reliability and consistency.

Low ping leads to faster response times.

Packet loss checks ensure your data reaches the server, preventing disconnects.

Jitter and bufferbloat measurements ensure your connection remains stable, keeping your gameplay smooth and steady.</source>
        <translation>连接质量不只关乎速度，还关乎可靠性和一致性。

低延迟意味着更快的响应。

丢包检测确保你的数据顺利到达服务器，避免掉线。

抖动和缓冲膨胀测量确保你的连接保持稳定，让游戏流畅平稳。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="215"/>
        <source>Analyze Data Routing</source>
        <translation>分析数据路由</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="216"/>
        <source>Examine your data path for bottlenecks. Also, monitor the connection between network locations.</source>
        <translation>检查数据路径中的瓶颈，并监控各网络节点之间的连接。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="217"/>
        <source>Data Routing</source>
        <translation>数据路由</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="218"/>
        <source>Data routing maps the journey your data takes to and from game servers, keeping your connection smooth and lag-free.

Tools like MTR track this path, spotting any bottlenecks that could slow you down.

By optimizing these routes, we reduce delays, ensuring fluid and responsive gameplay.</source>
        <translation>数据路由描绘了数据往返游戏服务器的路径，让你的连接保持顺畅、无卡顿。

MTR 等工具会追踪这条路径，找出可能拖慢你的瓶颈。

通过优化这些路由，我们可以减少延迟，确保游戏流畅、响应灵敏。</translation>
    </message>
</context>
<context>
    <name>ScannerTab</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerTab.qml" line="80"/>
        <source>Export completed!</source>
        <translation>导出完成！</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerTab.qml" line="80"/>
        <source>Scanner result saved as PNG.</source>
        <translation>扫描结果已保存为 PNG。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerTab.qml" line="113"/>
        <source>Connection diagnostic</source>
        <translation>连接诊断</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerTab.qml" line="138"/>
        <source>Scan your network to identify potential issues and analyze performance.</source>
        <translation>扫描你的网络，找出潜在问题并分析性能。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerTab.qml" line="182"/>
        <source>Export Result</source>
        <translation>导出结果</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerTab.qml" line="184"/>
        <source>PNG files (*.png)</source>
        <translation>PNG 文件 (*.png)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerTab.qml" line="232"/>
        <source>View history</source>
        <translation>查看历史</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerTab.qml" line="285"/>
        <source>Run scanner</source>
        <translation>开始扫描</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerTab.qml" line="347"/>
        <source>No scanner run yet</source>
        <translation>尚未进行扫描</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerTab.qml" line="348"/>
        <source>Run scanner to analyze your connection without Quorvel. Data will appear.</source>
        <translation>开始扫描，在不使用 Quorvel 的情况下分析你的连接，数据将显示在这里。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerTab.qml" line="349"/>
        <source>Ready to start? &lt;a href=&quot;#&quot;&gt;Run scanner&lt;/a&gt;</source>
        <translation>准备开始？&lt;a href=&quot;#&quot;&gt;开始扫描&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>Scripts</name>
    <message>
        <location filename="../qml/quorvel/content/Scripts.js" line="27"/>
        <source>Game</source>
        <translation>游戏</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/Scripts.js" line="28"/>
        <source>Browser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/Scripts.js" line="29"/>
        <source>Voice</source>
        <translation>语音</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/Scripts.js" line="30"/>
        <source>Launcher</source>
        <translation>启动器</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/Scripts.js" line="31"/>
        <source>Streaming</source>
        <translation>直播</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/Scripts.js" line="32"/>
        <source>Emulator</source>
        <translation>模拟器</translation>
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
        <translation>正在验证你的访问权限</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/Scripts.js" line="188"/>
        <source>Please wait or &lt;a href=&quot;%1&quot;&gt; proceed without auto-login &lt;/a&gt;</source>
        <translation>请稍候，或&lt;a href=&quot;%1&quot;&gt; 不使用自动登录继续 &lt;/a&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/Scripts.js" line="339"/>
        <source>interface_order_%1</source>
        <translation>第%1</translation>
    </message>
</context>
<context>
    <name>ServerCardComponent</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="98"/>
        <source>Something went wrong!</source>
        <translation>出错了！</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="99"/>
        <source>Unable to add this server. Please try again or contact support.</source>
        <translation>无法添加此服务器。请重试或联系客服。</translation>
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
        <translation>加载中…</translation>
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
        <translation>延迟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="365"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="386"/>
        <source>Average</source>
        <translation>平均</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="368"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="389"/>
        <source>Lowest</source>
        <translation>最低</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="371"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="392"/>
        <source>Highest</source>
        <translation>最高</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="374"/>
        <source>Packet Loss</source>
        <translation>丢包</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="375"/>
        <source>Rate</source>
        <translation>比率</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="376"/>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="384"/>
        <source>Jitter</source>
        <translation>抖动</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="395"/>
        <source>Spikes</source>
        <translation>尖峰</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="396"/>
        <source>Count</source>
        <translation>次数</translation>
    </message>
</context>
<context>
    <name>ServerCardsRow</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardsRow.qml" line="181"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardsRow.qml" line="332"/>
        <source>Add Server</source>
        <translation>添加服务器</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardsRow.qml" line="208"/>
        <source>ICMP (Default)</source>
        <translation>ICMP（默认）</translation>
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
        <translation>输入主机或服务器 IP</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardsRow.qml" line="374"/>
        <source>Error!</source>
        <translation>错误！</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardsRow.qml" line="384"/>
        <source>Host already under monitoring.</source>
        <translation>该主机已在监控中。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardsRow.qml" line="398"/>
        <source>Try a different host or IP Address. &lt;a href=&quot;#&quot;&gt;Try again&lt;/a&gt;</source>
        <translation>请尝试其他主机或 IP 地址。&lt;a href=&quot;#&quot;&gt;重试&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ServersDropdown</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="30"/>
        <source>North America</source>
        <translation>北美</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="31"/>
        <source>Europe</source>
        <translation>欧洲</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="32"/>
        <source>Asia</source>
        <translation>亚洲</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="33"/>
        <source>South America</source>
        <translation>南美</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="34"/>
        <source>Africa</source>
        <translation>非洲</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="35"/>
        <source>Oceania</source>
        <translation>大洋洲</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="80"/>
        <source>CUSTOM REGIONS</source>
        <translation>自定义地区</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="81"/>
        <source>REGIONS</source>
        <translation>地区</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="81"/>
        <source>SERVERS</source>
        <translation>服务器</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="120"/>
        <source>Update ping</source>
        <translation>更新延迟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="125"/>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="212"/>
        <source>Search for a server</source>
        <translation>搜索服务器</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="214"/>
        <source>Search for a custom region</source>
        <translation>搜索自定义地区</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="214"/>
        <source>Search for a region</source>
        <translation>搜索地区</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="360"/>
        <source>RESULTS</source>
        <translation>结果</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="389"/>
        <source>No results</source>
        <translation>无结果</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="391"/>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>未找到“%1”。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="393"/>
        <source>Not what you hoped for?</source>
        <translation>不是你想要的？</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="393"/>
        <source>Help Center</source>
        <translation>帮助中心</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="549"/>
        <source>(Recommended)</source>
        <translation>（推荐）</translation>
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
        <translation>程序</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/SideMenu.qml" line="37"/>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/SideMenu.qml" line="42"/>
        <source>Games</source>
        <translation>游戏</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/SideMenu.qml" line="47"/>
        <source>Browser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/SideMenu.qml" line="52"/>
        <source>Voice</source>
        <translation>语音</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/SideMenu.qml" line="57"/>
        <source>Launcher</source>
        <translation>启动器</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/SideMenu.qml" line="62"/>
        <source>Streaming</source>
        <translation>直播</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/SideMenu.qml" line="67"/>
        <source>Emulator</source>
        <translation>模拟器</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Sidebar.qml" line="34"/>
        <source>Home</source>
        <translation>主页</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Sidebar.qml" line="43"/>
        <source>Connections</source>
        <translation>连接</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Sidebar.qml" line="52"/>
        <source>Library</source>
        <translation>游戏库</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Sidebar.qml" line="61"/>
        <source>Community servers</source>
        <translation>社区服务器</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Sidebar.qml" line="71"/>
        <source>Network Analyzer</source>
        <translation>网络分析器</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Sidebar.qml" line="80"/>
        <source>PC Boost</source>
        <translation>PC 加速</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Sidebar.qml" line="90"/>
        <location filename="../qml/quorvel/content/views/Shared/SidebarModelDelegate.qml" line="32"/>
        <source>Multi internet</source>
        <translation>多网络</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Sidebar.qml" line="99"/>
        <source>Traffic Shaper</source>
        <translation>流量整形</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Sidebar.qml" line="109"/>
        <source>General Settings</source>
        <translation>通用设置</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Sidebar.qml" line="119"/>
        <source>Help Center</source>
        <translation>帮助中心</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Sidebar.qml" line="275"/>
        <source>Profile</source>
        <translation>个人资料</translation>
    </message>
</context>
<context>
    <name>StackRightOnboarding</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/StackRightOnboarding.qml" line="15"/>
        <source>See how &lt;font color=&apos;#EBECED&apos;&gt; your connection &lt;/font&gt; performs &lt;font color=&apos;#EBECED&apos;&gt;without Quorvel.&lt;/font&gt;</source>
        <translation>看看&lt;font color=&apos;#EBECED&apos;&gt;你的连接&lt;/font&gt;在&lt;font color=&apos;#EBECED&apos;&gt;不使用 Quorvel 时&lt;/font&gt;表现如何。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/StackRightOnboarding.qml" line="16"/>
        <source>Move forward to &lt;font color=&apos;#EBECED&apos;&gt;discover &lt;/font&gt; the issues &lt;font color=&apos;#EBECED&apos;&gt;we can help you &lt;/font&gt; identify with our &lt;font color=&apos;#EBECED&apos;&gt;three powerful tools &lt;/font&gt; for &lt;font color=&apos;#EBECED&apos;&gt;free.&lt;/font&gt;</source>
        <translation>继续前进，&lt;font color=&apos;#EBECED&apos;&gt;发现&lt;/font&gt;我们可以通过&lt;font color=&apos;#EBECED&apos;&gt;三款强大工具&lt;/font&gt;&lt;font color=&apos;#EBECED&apos;&gt;免费&lt;/font&gt;帮你&lt;font color=&apos;#EBECED&apos;&gt;找出的问题。&lt;/font&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/StackRightOnboarding.qml" line="19"/>
        <source>Not sure what&apos;s &lt;font color=&apos;#EBECED&apos;&gt;slowing down&lt;/font&gt; your &lt;font color=&apos;#EBECED&apos;&gt;internet?&lt;/font&gt;</source>
        <translation>不确定是什么在&lt;font color=&apos;#EBECED&apos;&gt;拖慢&lt;/font&gt;你的&lt;font color=&apos;#EBECED&apos;&gt;网络？&lt;/font&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/StackRightOnboarding.qml" line="20"/>
        <source>Lost in &lt;font color=&apos;#EBECED&apos;&gt;technical details &lt;/font&gt;trying to &lt;font color=&apos;#EBECED&apos;&gt;understand your connection&lt;/font&gt;?</source>
        <translation>为了&lt;font color=&apos;#EBECED&apos;&gt;了解你的连接&lt;/font&gt;，却迷失在&lt;font color=&apos;#EBECED&apos;&gt;技术细节&lt;/font&gt;中？</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/StackRightOnboarding.qml" line="23"/>
        <source>Can your &lt;font color=&apos;#EBECED&apos;&gt;internet &lt;/font&gt; plan &lt;font color=&apos;#EBECED&apos;&gt;keep up with your&#xa0;gaming &lt;/font&gt;?</source>
        <translation>你的&lt;font color=&apos;#EBECED&apos;&gt;网络&lt;/font&gt;套餐&lt;font color=&apos;#EBECED&apos;&gt;跟得上你的游戏&lt;/font&gt;吗？</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/StackRightOnboarding.qml" line="24"/>
        <source>Not sure &lt;font color=&apos;#EBECED&apos;&gt;what affects &lt;/font&gt; your connection &lt;font color=&apos;#EBECED&apos;&gt; in different&#xa0;activities&lt;/font&gt;?</source>
        <translation>不确定&lt;font color=&apos;#EBECED&apos;&gt;在不同活动中&lt;/font&gt;，是&lt;font color=&apos;#EBECED&apos;&gt;什么影响了&lt;/font&gt;你的连接？</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/StackRightOnboarding.qml" line="27"/>
        <source>Tired of &lt;font color=&apos;#EBECED&apos;&gt;joining servers &lt;/font&gt; only &lt;font color=&apos;#EBECED&apos;&gt;to find the ping high later &lt;/font&gt;?</source>
        <translation>厌倦了&lt;font color=&apos;#EBECED&apos;&gt;进入服务器&lt;/font&gt;后&lt;font color=&apos;#EBECED&apos;&gt;才发现延迟很高&lt;/font&gt;？</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/StackRightOnboarding.qml" line="28"/>
        <source>Trying &lt;font color=&apos;#EBECED&apos;&gt;multiple servers &lt;/font&gt; just to find the &lt;font color=&apos;#EBECED&apos;&gt;best ping &lt;/font&gt;?</source>
        <translation>为了找到&lt;font color=&apos;#EBECED&apos;&gt;最佳延迟&lt;/font&gt;而尝试&lt;font color=&apos;#EBECED&apos;&gt;多个服务器&lt;/font&gt;？</translation>
    </message>
</context>
<context>
    <name>StatusTag</name>
    <message>
        <location filename="../qml/quorvel/content/components/StatusTag/StatusTag.qml" line="24"/>
        <source>Optimized</source>
        <translation>已优化</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/StatusTag/StatusTag.qml" line="24"/>
        <source>Available</source>
        <translation>可用</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/StatusTag/StatusTag.qml" line="24"/>
        <source>Unavailable</source>
        <translation>不可用</translation>
    </message>
</context>
<context>
    <name>SystemTweaksTab</name>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="38"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="121"/>
        <source>Attention — Before you enable High Performance</source>
        <translation>注意 — 启用高性能模式前请阅读</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="39"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="125"/>
        <source>Yes, enable High Performance</source>
        <translation>是，启用高性能模式</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="40"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="122"/>
        <source>This mode applies multiple system tweaks. It will restart your network, disable the in-game overlay, and require a PC restart to finish applying all changes.</source>
        <translation>此模式会应用多项系统调优。它将重启你的网络、禁用游戏内覆盖层，并需要重启电脑才能完成所有更改。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="41"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="49"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="123"/>
        <source>Do you want to continue?</source>
        <translation>是否继续？</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="46"/>
        <source>Overlay conflict</source>
        <translation>覆盖层冲突</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="47"/>
        <source>Continue anyway</source>
        <translation>仍然继续</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="48"/>
        <source>The &quot;in-game overlay&quot; is currently active. Enabling this feature will turn it off.</source>
        <translation>“游戏内覆盖层”当前处于启用状态。启用此功能将关闭它。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="124"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TasksTable</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/TasksTable.qml" line="35"/>
        <source>Process</source>
        <translation>进程</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/TasksTable.qml" line="35"/>
        <source>Detected</source>
        <translation>检测到</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/TasksTable.qml" line="35"/>
        <source>Packets Sent</source>
        <translation>已发送数据包</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/TasksTable.qml" line="35"/>
        <source>Packets Received</source>
        <translation>已接收数据包</translation>
    </message>
</context>
<context>
    <name>ToggleSwitch</name>
    <message>
        <location filename="../qml/quorvel/content/components/ToggleSwitch/ToggleSwitch.qml" line="122"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TrafficShaper</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml" line="72"/>
        <source>Set your bandwidth first</source>
        <translation>请先设置带宽</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml" line="75"/>
        <source>Priority changed!</source>
        <translation>优先级已更改！</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml" line="75"/>
        <source>Your preferences have been saved.</source>
        <translation>你的偏好已保存。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml" line="81"/>
        <source>Traffic shaper</source>
        <translation>流量整形</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml" line="192"/>
        <source>Reset priorities to default</source>
        <translation>将优先级恢复为默认</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml" line="193"/>
        <source>This will reset the priorities of all applications to the default (secondary priority). Your settings in &apos;my priorities&apos; will be removed.</source>
        <translation>这会将所有应用的优先级恢复为默认（次要优先级），并移除你在“我的优先级”中的设置。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml" line="194"/>
        <source>Do you want to continue?</source>
        <translation>是否继续？</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml" line="195"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml" line="196"/>
        <source>Yes, reset</source>
        <translation>是，重置</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml" line="204"/>
        <source>Priorities reset to default!</source>
        <translation>优先级已恢复默认！</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml" line="204"/>
        <source>Your preferences have been removed.</source>
        <translation>你的偏好已移除。</translation>
    </message>
</context>
<context>
    <name>TrafficShaperHeader</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperHeader.qml" line="36"/>
        <source>Limits speed for connections outside Quorvel</source>
        <translation>限制 Quorvel 以外连接的速度</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperHeader.qml" line="81"/>
        <source>Turn off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperHeader.qml" line="115"/>
        <source>Smart Mode</source>
        <translation>智能模式</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperHeader.qml" line="124"/>
        <source>Smart mode enabled!</source>
        <translation>智能模式已启用！</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperHeader.qml" line="125"/>
        <source>Traffic will now dynamically adjust based on your bandwidth conditions.</source>
        <translation>流量将根据你的带宽状况动态调整。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperHeader.qml" line="127"/>
        <source>Smart mode disabled!</source>
        <translation>智能模式已禁用！</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperHeader.qml" line="128"/>
        <source>Traffic will no longer dynamically adjust based on your bandwidth conditions.</source>
        <translation>流量将不再根据你的带宽状况动态调整。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperHeader.qml" line="148"/>
        <source>Dynamically limits traffic based on your bandwidth usage, activating only when the proxy is slow.</source>
        <translation>根据带宽使用情况动态限制流量，仅在代理变慢时生效。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperHeader.qml" line="186"/>
        <source>Reset priorities</source>
        <translation>重置优先级</translation>
    </message>
</context>
<context>
    <name>TrafficShaperInitialState</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperInitialState.qml" line="25"/>
        <source>Traffic Shaper is not compatible with the “Dr.Web” software.</source>
        <translation>流量整形与“Dr.Web”软件不兼容。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperInitialState.qml" line="26"/>
        <source>To use this feature, you need to uninstall Dr.Web from your computer.&lt;br&gt; After removing it, restart your PC to use the Traffic Shaper.</source>
        <translation>要使用此功能，你需要从电脑中卸载 Dr.Web。&lt;br&gt; 卸载后，重启电脑即可使用流量整形。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperInitialState.qml" line="29"/>
        <source>Traffic Shaper is not supported in NDIS mode</source>
        <translation>NDIS 模式不支持流量整形</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperInitialState.qml" line="30"/>
        <source>Switch to WFP mode in &lt;a href=&quot;settings&quot;&gt;Packets redirection method&lt;/a&gt; in General Settings to use Traffic Shaper.</source>
        <translation>请在通用设置的&lt;a href=&quot;settings&quot;&gt;重定向方式&lt;/a&gt;中切换到 WFP 模式，以使用流量整形。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperInitialState.qml" line="33"/>
        <source>Traffic Shaper cannot shape traffic now</source>
        <translation>流量整形器现在无法整形流量</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperInitialState.qml" line="37"/>
        <source>Click to turn on Traffic Shaper</source>
        <translation>点击开启流量整形</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperInitialState.qml" line="38"/>
        <source>Reduce congestion and improve stability.</source>
        <translation>减少拥塞，提升稳定性。</translation>
    </message>
</context>
<context>
    <name>TrayNotificationTimer</name>
    <message>
        <location filename="../qml/quorvel/content/TrayNotificationTimer.qml" line="19"/>
        <source>There is a new message for you</source>
        <translation>你有一条新消息</translation>
    </message>
    <message numerus="yes">
        <location filename="../qml/quorvel/content/TrayNotificationTimer.qml" line="19"/>
        <source>%n new message(s)</source>
        <translation>
            <numerusform>%n 条新消息</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TweakCard</name>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCard.qml" line="160"/>
        <source>Beta</source>
        <translation>测试版</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCard.qml" line="206"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCard.qml" line="269"/>
        <source>Not recommended if...</source>
        <translation>以下情况不推荐…</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCard.qml" line="257"/>
        <source>Feature unavailable</source>
        <translation>功能不可用</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCard.qml" line="258"/>
        <source>You will need to restart your computer</source>
        <translation>你需要重启电脑</translation>
    </message>
</context>
<context>
    <name>TweakCatalogue</name>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="15"/>
        <source>Reduce input lag</source>
        <translation>降低输入延迟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="16"/>
        <source>Reduces the steps that delay the image from appearing on screen, improving the overall sense of smoothness and control.</source>
        <translation>减少画面显示到屏幕前的延迟环节，提升整体流畅度和操控感。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="17"/>
        <source>If you notice any negative impact, we recommend turning it off. This feature is in Beta and may behave differently depending on your setup.</source>
        <translation>如果你发现任何负面影响，建议将其关闭。此功能为测试版，在不同配置下表现可能有所不同。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="26"/>
        <source>Reduce keyboard input time</source>
        <translation>缩短键盘输入时间</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="27"/>
        <source>Decreases the key repeat interval through operating system settings.</source>
        <translation>通过操作系统设置缩短按键重复间隔。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="28"/>
        <source>If you notice any negative impact, like the game acting as if you were pressing the same key twice, we recommend turning it off.</source>
        <translation>如果你发现任何负面影响，例如游戏像是你按了两次同一个键，建议将其关闭。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="37"/>
        <source>Turn off Windows performance counters</source>
        <translation>关闭 Windows 性能计数器</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="38"/>
        <source>Disable Windows monitoring to free up CPU resources and improve game performance.</source>
        <translation>禁用 Windows 监控以释放 CPU 资源，提升游戏性能。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="39"/>
        <source>If you like seeing detailed system performance statistics while gaming or frequently adjusting your PC&apos;s performance, you might prefer to keep monitoring enabled.</source>
        <translation>如果你喜欢在游戏时查看详细的系统性能统计，或经常调整电脑性能，可能更适合保持监控开启。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="48"/>
        <source>Maximum performance for games</source>
        <translation>游戏性能最大化</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="49"/>
        <source>Prioritizes processing for the game, minimizing the impact of other programs.</source>
        <translation>优先处理游戏进程，尽量减少其他程序的影响。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="50"/>
        <source>If you already have a beast of a machine that runs everything on ultra, you might not even notice a difference. But who said you want to save energy, right?</source>
        <translation>如果你的电脑已经是能全程开满特效的性能猛兽，可能感觉不到差别。不过，谁说你想省电呢？</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="59"/>
        <source>Minimum priority for background processes</source>
        <translation>后台进程最低优先级</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="60"/>
        <source>Lowers your own background programs&apos; priority for the game. System services are left alone.</source>
        <translation>为游戏降低你自己的后台程序的优先级。系统服务不受影响。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="61"/>
        <source>If you often use heavy programs alongside the game (such as recording or streaming), enabling minimum priority may impact the performance of those other tasks.</source>
        <translation>如果你经常在游戏时运行录制或直播等重负载程序，启用最低优先级可能会影响这些任务的性能。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="70"/>
        <source>Turn off Network power-saving</source>
        <translation>关闭网络节能</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="71"/>
        <source>Disables Network power-saving features to improve connection stability.</source>
        <translation>禁用网络节能功能，提升连接稳定性。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="72"/>
        <source>If you&apos;re just browsing the web or watching streams, saving a bit of energy might be a good idea. But if your mission is to win, energy-saving mode could get in the way.</source>
        <translation>如果你只是浏览网页或看直播，省点电也不错。但如果你的目标是赢，节能模式可能会拖后腿。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="81"/>
        <source>Turn off Game Bar background recordings</source>
        <translation>关闭 Game Bar 后台录制</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="82"/>
        <source>Disables automatic recordings and captures to free up resources and improve FPS.</source>
        <translation>禁用自动录制和截图，释放资源并提升 FPS。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="83"/>
        <source>If you enjoy automatically capturing your best plays and don&apos;t want to miss any epic clips, you might prefer to keep this feature enabled.</source>
        <translation>如果你喜欢自动记录自己的精彩操作，不想错过任何高光片段，可能更适合保持此功能开启。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="92"/>
        <source>Keep all cores active</source>
        <translation>保持所有核心活跃</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="93"/>
        <source>Keeps all CPU cores active to ensure maximum performance.</source>
        <translation>保持所有 CPU 核心处于活跃状态，确保最高性能。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="94"/>
        <source>If your goal is to save energy and you&apos;re playing something less demanding, you might not need all cores active all the time.</source>
        <translation>如果你的目标是省电，并且在玩要求不高的游戏，可能不需要让所有核心一直保持活跃。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="103"/>
        <source>Turn off NTFS Last Access Time stamp</source>
        <translation>关闭 NTFS 上次访问时间戳</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="104"/>
        <source>Disables recent files logging to improve disk performance.</source>
        <translation>禁用最近文件访问记录，提升磁盘性能。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="105"/>
        <source>If you use your PC for work with many files and need the access history for organization or backup, it&apos;s better to keep this enabled.</source>
        <translation>如果你用电脑处理大量文件，并且需要访问记录来整理或备份，建议保持开启。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="114"/>
        <source>Turn off SuperFetch</source>
        <translation>关闭 SuperFetch</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="115"/>
        <source>Disable SuperFetch to free up more RAM for the game.</source>
        <translation>禁用 SuperFetch，为游戏释放更多内存。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="116"/>
        <source>If you frequently switch quickly between multiple programs and games, disabling this feature may cause them to load more slowly when not in use.</source>
        <translation>如果你经常在多个程序和游戏之间快速切换，禁用此功能可能会让它们在闲置后加载得更慢。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="125"/>
        <source>Turn off Windows file indexing</source>
        <translation>关闭 Windows 文件索引</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="126"/>
        <source>Disable Windows file indexing, freeing up the disk for other activities.</source>
        <translation>禁用 Windows 文件索引，让磁盘腾出来处理其他任务。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="127"/>
        <source>If you frequently use quick search to find files on your PC and rely on it for work or productivity, you might prefer to keep indexing enabled.</source>
        <translation>如果你经常使用快速搜索查找电脑上的文件，并依赖它工作或提高效率，可能更适合保持索引开启。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="136"/>
        <source>Ultimate performance mode</source>
        <translation>卓越性能模式</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="137"/>
        <source>Enable Ultimate performance power plan.</source>
        <translation>启用“卓越性能”电源计划。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="138"/>
        <source>If you&apos;re using a laptop unplugged or need to reduce energy consumption, this feature may significantly increase power usage, affecting battery life.</source>
        <translation>如果你在未接电源的笔记本电脑上使用，或需要降低能耗，此功能可能会显著增加耗电，影响电池续航。</translation>
    </message>
</context>
<context>
    <name>WarningRoute</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/WarningRoute.qml" line="38"/>
        <source>We don&apos;t recommend using only one route unless you have limited bandwidth. &lt;b&gt; Your game experience may suffer &lt;/b&gt;</source>
        <translation>除非你的带宽有限，否则我们不建议只使用一条线路。&lt;b&gt; 你的游戏体验可能会受影响 &lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>WindowMessages</name>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="160"/>
        <source>Restart your computer to apply the changes.</source>
        <translation>重启电脑以应用更改。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="160"/>
        <source>Restart</source>
        <translation>重启</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="161"/>
        <source>Some system tweaks require a restart to take effect.</source>
        <translation>部分系统调优需要重启才能生效。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="181"/>
        <source>No internet connection detected.</source>
        <translation>未检测到网络连接。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="181"/>
        <source>Help center</source>
        <translation>帮助中心</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="182"/>
        <source>Check your connection or contact your internet provider. If your internet is working, please reach out to our support team.</source>
        <translation>请检查你的连接或联系网络运营商。如果网络正常，请联系我们的客服团队。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="192"/>
        <source>Multi Internet needs attention — inactive status.</source>
        <translation>多网络需要注意 — 处于未激活状态。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="193"/>
        <source>The %1 interface disconnected; only %2 active interface remains. 

Open Multi Internet to check.</source>
        <translation>%1 接口已断开；仅剩 %2 个活动接口。 

打开多网络查看详情。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="196"/>
        <source>The %1 interface disconnected; only %2 active interface remains. </source>
        <translation>%1 接口已断开；仅剩 %2 个活动接口。 </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="197"/>
        <source>&lt;a href=&quot;mi&quot;&gt;Open Multi Internet&lt;/a&gt; to check.</source>
        <translation>&lt;a href=&quot;mi&quot;&gt;打开多网络&lt;/a&gt;查看详情。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="207"/>
        <source>Game requested!</source>
        <translation>游戏申请已提交！</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="207"/>
        <source>We&apos;ll take a look at your request soon.</source>
        <translation>我们会尽快查看你的申请。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="209"/>
        <source>Request limit reached</source>
        <translation>已达申请上限</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="209"/>
        <source>You&apos;ve hit the limit. Try again in 24 hours.</source>
        <translation>你已达到上限，请在 24 小时后重试。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="211"/>
        <source>Something went wrong!</source>
        <translation>出错了！</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="212"/>
        <source>Unable to send the request. Please try again or contact support.</source>
        <translation>无法发送申请。请重试或联系客服。</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="260"/>
        <source>Could not discover network by using all available methods</source>
        <translation>已尝试所有可用方式，仍无法探测网络</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="261"/>
        <source>Get in touch</source>
        <translation>联系我们</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="261"/>
        <source>Quorvel may work improperly. Please contact the support.</source>
        <translation>Quorvel 可能无法正常工作，请联系客服。</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../app/startup.cpp" line="113"/>
        <source>Verify proxy rule file</source>
        <translation>验证代理规则文件</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>a file size limit</source>
        <translation>文件大小限制</translation>
    </message>
    <message>
        <source>an address space limit</source>
        <translation>地址空间限制</translation>
    </message>
    <message>
        <source>a data size limit</source>
        <translation>数据大小限制</translation>
    </message>
    <message>
        <source>a stack size limit</source>
        <translation>栈大小限制</translation>
    </message>
    <message>
        <source>an open files limit</source>
        <translation>打开文件数限制</translation>
    </message>
    <message>
        <source>a processes limit</source>
        <translation>进程数限制</translation>
    </message>
    <message>
        <source>a processor time limit</source>
        <translation>处理器时间限制</translation>
    </message>
    <message>
        <source>the capture helper&apos;s systemd unit gives it %1 of %2, below the %3 it needs to record and undo its changes: raise it in the unit</source>
        <translation>捕获助手的 systemd 单元给它的%1为 %2，低于它记录并撤销更改所需的 %3：请在该单元中调高</translation>
    </message>
    <message>
        <source>the capture helper was started with %1 of %2, below the %3 it needs to record and undo its changes: start the capture helper without that limit</source>
        <translation>捕获助手启动时的%1为 %2，低于它记录并撤销更改所需的 %3：请在没有该限制的情况下启动捕获助手</translation>
    </message>
    <message>
        <source>the capture helper cannot give its record folder %1 to %2</source>
        <translation>捕获助手无法把记录文件夹 %1 交给 %2</translation>
    </message>
    <message>
        <source>the capture helper cannot read its capabilities: %1</source>
        <translation>捕获助手无法读取自己的能力（capabilities）：%1</translation>
    </message>
    <message>
        <source>the capture helper listens only in a folder that is root&apos;s and that nobody else may write to, and %1 is not</source>
        <translation>捕获助手只在属于 root 且其他人都不能写入的文件夹中监听，而 %1 不是这样的文件夹</translation>
    </message>
    <message>
        <source>the capture helper serves the network namespace %1 only, and this program&apos;s socket was made in another one</source>
        <translation>捕获助手只服务网络命名空间 %1，而本程序的套接字是在另一个命名空间中创建的</translation>
    </message>
    <message>
        <location filename="../../platform/cpu_latency_hold.cpp" line="23"/>
        <source>this kernel offers no CPU latency request</source>
        <translation>此内核不提供 CPU 延迟请求</translation>
    </message>
    <message>
        <location filename="../../platform/cpu_latency_hold.cpp" line="26"/>
        <source>keeping the processors awake needs write access to the CPU latency device (root)</source>
        <translation>让处理器保持唤醒需要对 CPU 延迟设备的写权限（root）</translation>
    </message>
    <message>
        <location filename="../../platform/energy_efficient_ethernet.cpp" line="71"/>
        <source>switching Energy-Efficient Ethernet needs the CAP_NET_ADMIN capability</source>
        <translation>切换节能以太网需要 CAP_NET_ADMIN 权限</translation>
    </message>
    <message>
        <location filename="../../platform/keyboard_repeat.cpp" line="118"/>
        <source>under Wayland the compositor sets the keyboard&apos;s repeat: quick keys need an X11 session</source>
        <translation>在 Wayland 下由合成器设置键盘重复：快速按键需要 X11 会话</translation>
    </message>
    <message>
        <location filename="../../platform/keyboard_repeat.cpp" line="124"/>
        <source>quick keys need an X11 display</source>
        <translation>快速按键需要 X11 显示</translation>
    </message>
    <message>
        <location filename="../../platform/keyboard_repeat.cpp" line="128"/>
        <source>the X11 display has no keyboard extension (XKB)</source>
        <translation>X11 显示没有键盘扩展（XKB）</translation>
    </message>
    <message>
        <location filename="../../platform/timer_slack.cpp" line="29"/>
        <source>this kernel does not let a program set another one&apos;s timer slack</source>
        <translation>此内核不允许程序设置其他程序的定时器松弛</translation>
    </message>
    <message>
        <location filename="../../platform/timer_slack.cpp" line="33"/>
        <source>setting a game&apos;s timer slack needs the CAP_SYS_NICE capability</source>
        <translation>设置游戏的定时器松弛需要 CAP_SYS_NICE 权限</translation>
    </message>
    <message>
        <location filename="../../platform/windows_tweaks.cpp" line="16"/>
        <source>not available on Linux</source>
        <translation>在 Linux 上不可用</translation>
    </message>
    <message>
        <location filename="../../platform/capture_backends.cpp" line="47"/>
        <source>/dev/net/tun does not open for this user: %1</source>
        <translation>此用户无法打开 /dev/net/tun：%1</translation>
    </message>
    <message>
        <location filename="../../platform/command_runner.cpp" line="63"/>
        <source>refused to run a command without an absolute path: %1</source>
        <translation>拒绝运行没有绝对路径的命令：%1</translation>
    </message>
    <message>
        <location filename="../../platform/command_runner.cpp" line="98"/>
        <source>%1: no end within %2 ms</source>
        <translation>%1：%2 毫秒内未结束</translation>
    </message>
    <message>
        <location filename="../../platform/command_runner.cpp" line="101"/>
        <source>exit status %1</source>
        <translation>退出状态 %1</translation>
    </message>
    <message>
        <location filename="../../platform/command_runner.cpp" line="103"/>
        <location filename="../../platform/termination_signals.cpp" line="118"/>
        <source>signal %1</source>
        <translation>信号 %1</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="48"/>
        <source>The key folder &apos;%1&apos; belongs to another user</source>
        <translation>密钥文件夹“%1”属于其他用户</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="49"/>
        <source>The key file &apos;%1&apos; belongs to another user</source>
        <translation>密钥文件“%1”属于其他用户</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="53"/>
        <source>The key folder &apos;%1&apos; is open to other users</source>
        <translation>密钥文件夹“%1”对其他用户开放</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="54"/>
        <source>The key file &apos;%1&apos; is open to other users</source>
        <translation>密钥文件“%1”对其他用户开放</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="63"/>
        <location filename="../../platform/data_protector.cpp" line="76"/>
        <source>Cannot inspect the key folder &apos;%1&apos;: %2</source>
        <translation>无法检查密钥文件夹“%1”：%2</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="72"/>
        <source>Cannot create the key folder &apos;%1&apos;: %2</source>
        <translation>无法创建密钥文件夹“%1”：%2</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="81"/>
        <source>The key folder &apos;%1&apos; is not a folder</source>
        <translation>密钥文件夹“%1”不是文件夹</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="106"/>
        <source>Cannot make a random key</source>
        <translation>无法生成随机密钥</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="115"/>
        <source>Cannot create the key file &apos;%1&apos;: %2</source>
        <translation>无法创建密钥文件“%1”：%2</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="125"/>
        <source>Cannot write the key file &apos;%1&apos;: %2</source>
        <translation>无法写入密钥文件“%1”：%2</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="134"/>
        <source>Cannot put the key file in place &apos;%1&apos;: %2</source>
        <translation>无法将密钥文件放到位“%1”：%2</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="181"/>
        <source>Cannot open the key file &apos;%1&apos;: %2</source>
        <translation>无法打开密钥文件“%1”：%2</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="185"/>
        <source>Cannot inspect the key file &apos;%1&apos;: %2</source>
        <translation>无法检查密钥文件“%1”：%2</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="189"/>
        <source>The key file &apos;%1&apos; is not a key</source>
        <translation>密钥文件“%1”不是密钥</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="194"/>
        <source>Cannot read the key file &apos;%1&apos;: %2</source>
        <translation>无法读取密钥文件“%1”：%2</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="204"/>
        <source>Cannot make a random nonce</source>
        <translation>无法生成随机 nonce</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="232"/>
        <source>Cannot encrypt the data</source>
        <translation>无法加密数据</translation>
    </message>
    <message>
        <location filename="../../platform/debian_package.cpp" line="178"/>
        <source>dpkg-deb gave no Package and Version fields</source>
        <translation>dpkg-deb 未给出 Package 和 Version 字段</translation>
    </message>
    <message>
        <location filename="../../platform/executable_icon_source.cpp" line="14"/>
        <source>The file does not exist</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <location filename="../../platform/executable_icon_source.cpp" line="22"/>
        <source>The desktop has no icon for this type of file</source>
        <translation>桌面没有此类文件的图标</translation>
    </message>
    <message>
        <location filename="../../platform/firewall.cpp" line="9"/>
        <source>Firewall rule &quot;%1&quot; for %2 has no effect on this platform</source>
        <translation>针对 %2 的防火墙规则&quot;%1&quot;在此平台上无效</translation>
    </message>
    <message>
        <location filename="../../platform/firewall.cpp" line="14"/>
        <source>Firewall rule &quot;%1&quot; is not removed: firewall rules have no effect on this platform</source>
        <translation>防火墙规则&quot;%1&quot;未删除：防火墙规则在此平台上无效</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_machine_settings.cpp" line="100"/>
        <source>no interface %1 in the capture helper&apos;s network namespace</source>
        <translation>捕获助手的网络命名空间中没有接口 %1</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_machine_settings.cpp" line="110"/>
        <location filename="../../helper/capture_helper_machine_settings.cpp" line="289"/>
        <location filename="../../platform/interface_metrics.cpp" line="142"/>
        <location filename="../../platform/interface_metrics.cpp" line="160"/>
        <source>reading the default routes failed: %1 (%2)</source>
        <translation>读取默认路由失败：%1 (%2)</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_machine_settings.cpp" line="130"/>
        <source>the default routes of interface %1: %2</source>
        <translation>接口 %1 的默认路由：%2</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_machine_settings.cpp" line="188"/>
        <source>no interface &quot;%1&quot; in the capture helper&apos;s network namespace</source>
        <translation>捕获助手的网络命名空间中没有接口“%1”</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_machine_settings.cpp" line="194"/>
        <location filename="../../helper/capture_helper_machine_settings.cpp" line="201"/>
        <source>Energy-Efficient Ethernet of %1: %2</source>
        <translation>%1 的 Energy-Efficient Ethernet：%2</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_machine_settings.cpp" line="216"/>
        <source>switching Energy-Efficient Ethernet of %1: %2</source>
        <translation>切换 %1 的 Energy-Efficient Ethernet：%2</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_machine_settings.cpp" line="321"/>
        <location filename="../../helper/helper_record_tools.cpp" line="166"/>
        <source>restoring Energy-Efficient Ethernet of %1: %2</source>
        <translation>恢复 %1 的 Energy-Efficient Ethernet：%2</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_machine_settings.cpp" line="340"/>
        <source>this capture helper changes no machine-wide setting</source>
        <translation>此捕获助手不更改任何系统级设置</translation>
    </message>
    <message>
        <location filename="../../platform/interface_metrics.cpp" line="178"/>
        <source>the default route through %1 uses a nexthop object, which a new metric would lose: it is left as it is</source>
        <translation>经 %1 的默认路由使用 nexthop 对象，新的跃点数会使其丢失：保持原样</translation>
    </message>
    <message>
        <location filename="../../platform/interface_metrics.cpp" line="185"/>
        <source>the default route through %1 expires (learned from a router&apos;s advertisements), which a new metric would lose: it is left as it is</source>
        <translation>经 %1 的默认路由会过期（从路由器通告中获得），新的跃点数会使其丢失：保持原样</translation>
    </message>
    <message>
        <location filename="../../platform/interface_metrics.cpp" line="203"/>
        <source>adding the route failed: %1 (%2)</source>
        <translation>添加路由失败：%1 (%2)</translation>
    </message>
    <message>
        <location filename="../../platform/interface_metrics.cpp" line="209"/>
        <source>removing the old route failed: %1 (%2)</source>
        <translation>删除旧路由失败：%1 (%2)</translation>
    </message>
    <message>
        <location filename="../../platform/network_interface_list.cpp" line="269"/>
        <source>the address dump failed: %1</source>
        <translation>读取地址列表失败：%1</translation>
    </message>
    <message>
        <location filename="../../platform/output_file.cpp" line="29"/>
        <source>it is a symbolic link</source>
        <translation>它是符号链接</translation>
    </message>
    <message>
        <location filename="../../platform/output_file.cpp" line="30"/>
        <location filename="../../platform/output_file.cpp" line="39"/>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <location filename="../../platform/output_file.cpp" line="42"/>
        <source>it belongs to another user</source>
        <translation>它属于其他用户</translation>
    </message>
    <message>
        <location filename="../../platform/owner_lock.cpp" line="192"/>
        <source>held by user %1 (uid %2), pid %3</source>
        <translation>由用户 %1（uid %2）、pid %3 持有</translation>
    </message>
    <message>
        <location filename="../../platform/owner_lock.cpp" line="195"/>
        <source>held by uid %1, pid %2</source>
        <translation>由 uid %1、pid %2 持有</translation>
    </message>
    <message>
        <location filename="../../platform/owner_lock.cpp" line="211"/>
        <source>the owner lock&apos;s name is too long</source>
        <translation>所有者锁的名称过长</translation>
    </message>
    <message>
        <location filename="../../platform/owner_lock.cpp" line="229"/>
        <source>taking the owner lock needs the CAP_NET_ADMIN capability</source>
        <translation>获取所有者锁需要 CAP_NET_ADMIN 权能</translation>
    </message>
    <message>
        <location filename="../../platform/owner_lock.cpp" line="232"/>
        <source>another instance holds it</source>
        <translation>另一个实例持有它</translation>
    </message>
    <message>
        <location filename="../../platform/package_signature.cpp" line="40"/>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <location filename="../../platform/package_signature.cpp" line="105"/>
        <source>the signature is not an Ed25519 signature</source>
        <translation>签名不是 Ed25519 签名</translation>
    </message>
    <message>
        <location filename="../../platform/package_signature.cpp" line="110"/>
        <source>the publisher&apos;s key is not a PEM public key</source>
        <translation>发布者的密钥不是 PEM 公钥</translation>
    </message>
    <message>
        <location filename="../../platform/package_signature.cpp" line="113"/>
        <source>the publisher&apos;s key is not an Ed25519 key</source>
        <translation>发布者的密钥不是 Ed25519 密钥</translation>
    </message>
    <message>
        <location filename="../../platform/package_signature.cpp" line="117"/>
        <source>the package cannot be read: %1</source>
        <translation>无法读取软件包：%1</translation>
    </message>
    <message>
        <location filename="../../platform/package_signature.cpp" line="122"/>
        <source>the signature cannot be checked</source>
        <translation>无法校验签名</translation>
    </message>
    <message>
        <location filename="../../platform/package_signature.cpp" line="126"/>
        <source>the signature does not match the publisher&apos;s key</source>
        <translation>签名与发布者的密钥不符</translation>
    </message>
    <message>
        <location filename="../../platform/power_profiles_daemon.cpp" line="30"/>
        <source>the power-profiles daemon answered ActiveProfile with no text</source>
        <translation>power-profiles 守护进程对 ActiveProfile 的应答没有文本</translation>
    </message>
    <message>
        <location filename="../../platform/power_profiles_daemon.cpp" line="46"/>
        <source>the system bus is not connected</source>
        <translation>系统总线未连接</translation>
    </message>
    <message>
        <location filename="../../platform/route_dump.cpp" line="173"/>
        <source>a datagram after the end of the dump</source>
        <translation>转储结束后的数据报</translation>
    </message>
    <message>
        <location filename="../../platform/route_dump.cpp" line="178"/>
        <location filename="../../platform/route_dump.cpp" line="182"/>
        <source>a truncated netlink message</source>
        <translation>被截断的 netlink 消息</translation>
    </message>
    <message>
        <location filename="../../platform/route_dump.cpp" line="186"/>
        <source>a netlink message of another request (sequence %1)</source>
        <translation>另一请求的 netlink 消息（序号 %1）</translation>
    </message>
    <message>
        <location filename="../../platform/route_dump.cpp" line="191"/>
        <source>the route dump was interrupted by a change</source>
        <translation>路由转储因变更而中断</translation>
    </message>
    <message>
        <location filename="../../platform/route_dump.cpp" line="201"/>
        <source>the route dump failed, error %1</source>
        <translation>路由转储失败，错误 %1</translation>
    </message>
    <message>
        <location filename="../../platform/route_dump.cpp" line="209"/>
        <source>data after the end of the dump</source>
        <translation>转储结束后的数据</translation>
    </message>
    <message>
        <location filename="../../platform/route_dump.cpp" line="212"/>
        <source>a truncated netlink error</source>
        <translation>被截断的 netlink 错误</translation>
    </message>
    <message>
        <location filename="../../platform/route_dump.cpp" line="216"/>
        <source>the route dump was refused, error %1</source>
        <translation>路由转储被拒绝，错误 %1</translation>
    </message>
    <message>
        <location filename="../../platform/route_dump.cpp" line="224"/>
        <source>a truncated route message</source>
        <translation>被截断的路由消息</translation>
    </message>
    <message>
        <location filename="../../platform/runtime_directory.cpp" line="26"/>
        <source>%1 is not a directory</source>
        <translation>%1 不是文件夹</translation>
    </message>
    <message>
        <location filename="../../platform/runtime_directory.cpp" line="30"/>
        <source>%1 belongs to another user</source>
        <translation>%1 属于其他用户</translation>
    </message>
    <message>
        <location filename="../../platform/runtime_directory.cpp" line="34"/>
        <source>%1 can be changed by other users</source>
        <translation>其他用户可以更改 %1</translation>
    </message>
    <message>
        <location filename="../../platform/runtime_directory.cpp" line="76"/>
        <source>Refused the runtime folder: %1</source>
        <translation>已拒绝运行时文件夹：%1</translation>
    </message>
    <message>
        <location filename="../../platform/runtime_directory.cpp" line="84"/>
        <source>%1 is not an absolute path</source>
        <translation>%1 不是绝对路径</translation>
    </message>
    <message>
        <location filename="../../platform/termination_signals.cpp" line="61"/>
        <source>the termination signals are already taken</source>
        <translation>终止信号已被占用</translation>
    </message>
    <message>
        <location filename="../../platform/tun_device_rights.cpp" line="141"/>
        <source>an administrator makes it for you with &quot;sudo ip tuntap add mode tun user %1 name %2&quot; and &quot;sudo ip link set %2 up&quot;</source>
        <translation>由管理员用&quot;sudo ip tuntap add mode tun user %1 name %2&quot;和&quot;sudo ip link set %2 up&quot;为你创建</translation>
    </message>
    <message>
        <location filename="../../platform/tun_device_rights.cpp" line="149"/>
        <source>there is no TUN device %1 and only an administrator can make one: %2</source>
        <translation>没有 TUN 设备 %1，只有管理员能创建：%2</translation>
    </message>
    <message>
        <location filename="../../platform/tun_device_rights.cpp" line="156"/>
        <source>cannot read the network device %1</source>
        <translation>无法读取网络设备 %1</translation>
    </message>
    <message>
        <location filename="../../platform/tun_device_rights.cpp" line="159"/>
        <source>%1 is not a TUN device</source>
        <translation>%1 不是 TUN 设备</translation>
    </message>
    <message>
        <location filename="../../platform/tun_device_rights.cpp" line="164"/>
        <source>the TUN device %1 is not this user&apos;s: %2 (after &quot;sudo ip tuntap del mode tun name %1&quot;)</source>
        <translation>TUN 设备 %1 不属于此用户：%2（先执行&quot;sudo ip tuntap del mode tun name %1&quot;）</translation>
    </message>
    <message>
        <location filename="../../platform/tun_device_rights.cpp" line="170"/>
        <source>the TUN device %1 has an MTU of %2, not %3: an administrator runs &quot;sudo ip link set %1 mtu %3&quot;</source>
        <translation>TUN 设备 %1 的 MTU 为 %2，而不是 %3：由管理员运行&quot;sudo ip link set %1 mtu %3&quot;</translation>
    </message>
    <message>
        <location filename="../../platform/tun_device_rights.cpp" line="177"/>
        <source>the TUN device %1 is down: an administrator runs &quot;sudo ip link set %1 up&quot;</source>
        <translation>TUN 设备 %1 未启用：由管理员运行&quot;sudo ip link set %1 up&quot;</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="73"/>
        <source>MTU of %1</source>
        <translation>%1 的 MTU</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="85"/>
        <source>queue length of %1</source>
        <translation>%1 的队列长度</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="89"/>
        <source>flags of %1</source>
        <translation>%1 的标志</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="93"/>
        <source>bringing up %1</source>
        <translation>启用 %1</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="126"/>
        <source>TUN device %1</source>
        <translation>TUN 设备 %1</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="151"/>
        <source>line %1</source>
        <translation>第 %1 行</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="154"/>
        <source>%1: expected NAME = VALUE</source>
        <translation>%1：应为 NAME = VALUE</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="162"/>
        <source>%1: unknown setting &quot;%2&quot;</source>
        <translation>%1：未知设置&quot;%2&quot;</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="165"/>
        <source>%1: %2 is set twice</source>
        <translation>%1：%2 设置了两次</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="168"/>
        <source>%1: &quot;%2&quot; is not a network device name</source>
        <translation>%1：&quot;%2&quot;不是网络设备名</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="174"/>
        <source>both stack_device and wire_device are needed</source>
        <translation>stack_device 和 wire_device 都需要</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="177"/>
        <source>stack_device and wire_device must differ</source>
        <translation>stack_device 和 wire_device 必须不同</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="185"/>
        <source>cannot read %1</source>
        <translation>无法读取 %1</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="193"/>
        <source>%1 is too long for a configuration</source>
        <translation>%1 作为配置过长</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="208"/>
        <source>the TUN pair needs two different device names</source>
        <translation>TUN 对需要两个不同的设备名</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="231"/>
        <source>forwarding thread: %1</source>
        <translation>转发线程：%1</translation>
    </message>
    <message>
        <location filename="../../platform/network_adapters.cpp" line="98"/>
        <source>%1: no network device of this network namespace</source>
        <translation>%1：不是此网络命名空间的网络设备</translation>
    </message>
    <message>
        <location filename="../../platform/network_adapters.cpp" line="114"/>
        <source>%1: %2 shows another network namespace&apos;s device of that name</source>
        <translation>%1：%2 显示的是另一网络命名空间中同名的设备</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_service.cpp" line="361"/>
        <source>the program left more than %1 of the capture helper&apos;s events unanswered</source>
        <translation>程序有超过 %1 个捕获助手事件未回应</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_service.cpp" line="403"/>
        <location filename="../../helper/capture_helper_service.cpp" line="649"/>
        <source>a message for no waiting event, or one that does not read</source>
        <translation>消息不对应任何等待中的事件，或无法读取</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_service.cpp" line="494"/>
        <source>the capture already runs</source>
        <translation>捕获已在运行</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_service.cpp" line="502"/>
        <location filename="../../helper/capture_helper_service.cpp" line="674"/>
        <source>the capture helper acts only for user %1, not %2</source>
        <translation>捕获助手只为用户 %1 工作，而非 %2</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_service.cpp" line="667"/>
        <source>a message of type %1 that is no request or does not read</source>
        <translation>类型为 %1 的消息不是请求或无法读取</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_service.cpp" line="683"/>
        <source>a request before the hello</source>
        <translation>在问候之前收到请求</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_service.cpp" line="745"/>
        <source>poll failed: %1</source>
        <translation>poll 失败：%1</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_service.cpp" line="750"/>
        <source>asked to stop</source>
        <translation>收到停止请求</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_service.cpp" line="773"/>
        <source>a message larger than %1 bytes</source>
        <translation>消息大于 %1 字节</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_shaping.cpp" line="116"/>
        <source>the capture&apos;s own traffic control runs</source>
        <translation>捕获自身的流量控制正在运行</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_shaping.cpp" line="117"/>
        <source>traffic control is open already</source>
        <translation>流量控制已打开</translation>
    </message>
    <message>
        <location filename="../../helper/conntrack_entries.cpp" line="115"/>
        <source>deleting a connection-tracking entry: %1</source>
        <translation>删除连接跟踪条目：%1</translation>
    </message>
    <message>
        <location filename="../../helper/conntrack_entries.cpp" line="134"/>
        <source>deleting connection-tracking entries: %1</source>
        <translation>删除连接跟踪条目：%1</translation>
    </message>
    <message>
        <location filename="../../helper/conntrack_entries.cpp" line="163"/>
        <source>reading a connection-tracking entry: %1</source>
        <translation>读取连接跟踪条目：%1</translation>
    </message>
    <message>
        <location filename="../../helper/conntrack_entries.cpp" line="179"/>
        <source>clearing a connection-tracking entry&apos;s mark: %1</source>
        <translation>清除连接跟踪条目的标记：%1</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record_tools.cpp" line="127"/>
        <source>reading the default routes failed (%1)</source>
        <translation>读取默认路由失败 (%1)</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record_tools.cpp" line="250"/>
        <source>&quot;%1&quot; is no table of the capture</source>
        <translation>“%1”不是捕获的表</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record_tools.cpp" line="306"/>
        <source>queue %1 is no queue of the capture for user %2</source>
        <translation>队列 %1 不是用户 %2 的捕获队列</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record_tools.cpp" line="344"/>
        <location filename="../../helper/tc_flow_control.cpp" line="177"/>
        <source>the tc and ip tools of iproute2 are not installed</source>
        <translation>未安装 iproute2 的 tc 和 ip 工具</translation>
    </message>
    <message>
        <location filename="../../helper/helper_supervisor.cpp" line="173"/>
        <source>the capture helper has no supervisor to hold &quot;%1&quot;</source>
        <translation>捕获助手没有可持有“%1”的监督进程</translation>
    </message>
    <message>
        <location filename="../../helper/helper_supervisor.cpp" line="177"/>
        <source>no lock may be named &quot;%1&quot;</source>
        <translation>锁不能命名为“%1”</translation>
    </message>
    <message>
        <location filename="../../helper/helper_supervisor.cpp" line="181"/>
        <source>the capture helper&apos;s supervisor has ended</source>
        <translation>捕获助手的监督进程已结束</translation>
    </message>
    <message>
        <location filename="../../helper/helper_supervisor.cpp" line="189"/>
        <source>the capture helper&apos;s supervisor did not answer</source>
        <translation>捕获助手的监督进程没有回应</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_flow_control.cpp" line="28"/>
        <source>no network device is chosen for bandwidth control</source>
        <translation>未选择用于带宽控制的网络设备</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_flow_datagrams.cpp" line="124"/>
        <source>raw sockets for posted datagrams (CAP_NET_RAW): %1</source>
        <translation>用于发送数据报的原始套接字 (CAP_NET_RAW)：%1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_flow_datagrams.cpp" line="136"/>
        <source>eventfd, timerfd: %1</source>
        <translation>eventfd、timerfd：%1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_flow_driver.cpp" line="86"/>
        <source>another instance holds the capture (the nftables tables &quot;%1&quot;): %2</source>
        <translation>另一个实例正占用捕获（nftables 表“%1”）：%2</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_flow_driver.cpp" line="139"/>
        <source>%1 and &quot;%2&quot;</source>
        <translation>%1 和 &quot;%2&quot;</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_flow_driver.cpp" line="146"/>
        <source>the nftables tables %1 that the capture needs are already there, and no record of the capture helper&apos;s holds them: Quorvel neither takes nor removes them (remove them with %2 to capture here)</source>
        <translation>捕获所需的 nftables 表 %1 已存在，且捕获助手的记录中没有它们：Quorvel 既不接管也不删除它们（如需在此捕获，请用 %2 删除）</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_flow_driver.cpp" line="152"/>
        <source>the nftables table %1 that the capture needs is already there, and no record of the capture helper&apos;s holds it: Quorvel neither takes nor removes it (remove it with %2 to capture here)</source>
        <translation>捕获所需的 nftables 表 %1 已存在，且捕获助手的记录中没有它：Quorvel 既不接管也不删除它（如需在此捕获，请用 %2 删除）</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_flow_driver.cpp" line="182"/>
        <source>queue %1: %2</source>
        <translation>队列 %1：%2</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_flow_driver.cpp" line="184"/>
        <source>other programs have bound every netfilter queue the capture may use (%1)</source>
        <translation>其他程序已占用捕获可用的所有 netfilter 队列（%1）</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_probe.cpp" line="95"/>
        <location filename="../../helper/netfilter_ruleset.cpp" line="214"/>
        <source>the nftables library did not start</source>
        <translation>nftables 库未能启动</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_probe.cpp" line="107"/>
        <source>nf_tables refused the table</source>
        <translation>nf_tables 拒绝了该表</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_probe.cpp" line="116"/>
        <source>the flow filter needs root or the CAP_NET_ADMIN and CAP_NET_RAW capabilities</source>
        <translation>流过滤器需要 root 或 CAP_NET_ADMIN 和 CAP_NET_RAW 权能</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_probe.cpp" line="121"/>
        <source>the kernel has no netfilter user-space queue (nfnetlink_queue)</source>
        <translation>内核没有 netfilter 用户空间队列（nfnetlink_queue）</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_probe.cpp" line="123"/>
        <source>the netfilter user-space queue does not answer: %1</source>
        <translation>netfilter 用户空间队列没有回应：%1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_probe.cpp" line="129"/>
        <source>the kernel&apos;s nf_tables has no NFQUEUE target (nft_compat, xt_NFQUEUE)</source>
        <translation>内核的 nf_tables 没有 NFQUEUE 目标（nft_compat、xt_NFQUEUE）</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_probe.cpp" line="131"/>
        <source>nf_tables&apos; compatibility layer does not answer: %1</source>
        <translation>nf_tables 兼容层没有回应：%1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_probe.cpp" line="137"/>
        <source>the kernel&apos;s nf_tables lacks connection tracking or NAT: %1</source>
        <translation>内核的 nf_tables 缺少连接跟踪或 NAT：%1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_queue.cpp" line="85"/>
        <source>eventfd: %1</source>
        <translation>eventfd：%1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_queue.cpp" line="89"/>
        <source>netfilter queue socket: %1</source>
        <translation>netfilter 队列套接字：%1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_queue.cpp" line="111"/>
        <source>binding the netfilter queue: %1</source>
        <translation>绑定 netfilter 队列：%1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_queue.cpp" line="128"/>
        <source>configuring the netfilter queue: %1</source>
        <translation>配置 netfilter 队列：%1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_ruleset.cpp" line="69"/>
        <location filename="../../helper/netfilter_ruleset.cpp" line="76"/>
        <location filename="../../helper/netfilter_ruleset.cpp" line="83"/>
        <location filename="../../helper/netfilter_ruleset.cpp" line="505"/>
        <source>out of memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_ruleset.cpp" line="111"/>
        <location filename="../../helper/netfilter_ruleset.cpp" line="490"/>
        <source>netfilter socket: %1</source>
        <translation>netfilter 套接字：%1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_ruleset.cpp" line="115"/>
        <source>sending the queue rule: %1</source>
        <translation>发送队列规则：%1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_ruleset.cpp" line="122"/>
        <source>the queue rule: %1</source>
        <translation>队列规则：%1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_ruleset.cpp" line="222"/>
        <source>nftables refused: %1</source>
        <translation>nftables 拒绝了：%1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_ruleset.cpp" line="534"/>
        <source>sending a set element: %1</source>
        <translation>发送集合元素：%1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_ruleset.cpp" line="540"/>
        <source>adding an element of %1: %2</source>
        <translation>添加 %1 的元素：%2</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_ruleset.cpp" line="541"/>
        <source>deleting an element of %1: %2</source>
        <translation>删除 %1 的元素：%2</translation>
    </message>
    <message>
        <location filename="../../helper/socket_close_events.cpp" line="34"/>
        <source>socket diagnostics: %1</source>
        <translation>套接字诊断：%1</translation>
    </message>
    <message>
        <location filename="../../helper/socket_close_events.cpp" line="47"/>
        <source>listening for socket closes: %1</source>
        <translation>监听套接字关闭：%1</translation>
    </message>
    <message>
        <location filename="../../helper/tc_flow_control.cpp" line="149"/>
        <location filename="../../platform/helper_client/helper_traffic_control.cpp" line="49"/>
        <source>&quot;%1&quot; is not a network device name</source>
        <translation>“%1”不是网络设备名称</translation>
    </message>
    <message>
        <location filename="../../helper/tc_flow_control.cpp" line="153"/>
        <source>the loopback device is never shaped</source>
        <translation>回环设备从不限速</translation>
    </message>
    <message>
        <location filename="../../helper/tc_flow_control.cpp" line="157"/>
        <location filename="../../helper/tc_flow_control.cpp" line="163"/>
        <source>there is no network device &quot;%1&quot;</source>
        <translation>没有网络设备“%1”</translation>
    </message>
    <message>
        <location filename="../../helper/tc_flow_control.cpp" line="168"/>
        <source>&quot;%1&quot; carries the download side of another device&apos;s shaping and is never shaped itself</source>
        <translation>“%1”承载另一设备限速的下载方向，自身从不限速</translation>
    </message>
    <message>
        <location filename="../../helper/tc_flow_control.cpp" line="173"/>
        <source>configuring traffic control needs the CAP_NET_ADMIN capability</source>
        <translation>配置流量控制需要 CAP_NET_ADMIN 权能</translation>
    </message>
    <message>
        <location filename="../../helper/tc_flow_control.cpp" line="185"/>
        <source>another instance holds the traffic control of &quot;%1&quot;: %2</source>
        <translation>另一个实例正占用“%1”的流量控制：%2</translation>
    </message>
    <message>
        <location filename="../../helper/tc_flow_control.cpp" line="205"/>
        <source>cannot read the qdiscs of &quot;%1&quot;: %2</source>
        <translation>无法读取“%1”的 qdisc：%2</translation>
    </message>
    <message>
        <location filename="../../helper/tc_flow_control.cpp" line="219"/>
        <source>&quot;%1&quot; already carries a root qdisc (%2 %3) that Quorvel did not make: its traffic is shaped by someone else, so Quorvel leaves it alone (remove it with &quot;sudo tc qdisc del dev %1 root&quot; to shape here)</source>
        <translation>“%1”上已有一个不是 Quorvel 创建的根 qdisc（%2 %3）：其流量由他人限速，因此 Quorvel 不予改动（如需在此限速，请用 &quot;sudo tc qdisc del dev %1 root&quot; 删除）</translation>
    </message>
    <message>
        <location filename="../../helper/tc_flow_control.cpp" line="224"/>
        <source>&quot;%1&quot; already carries an ingress qdisc (%2 %3) that Quorvel did not make: its traffic is shaped by someone else, so Quorvel leaves it alone (remove it with &quot;sudo tc qdisc del dev %1 ingress&quot; to shape here)</source>
        <translation>“%1”上已有一个不是 Quorvel 创建的入口 qdisc（%2 %3）：其流量由他人限速，因此 Quorvel 不予改动（如需在此限速，请用 &quot;sudo tc qdisc del dev %1 ingress&quot; 删除）</translation>
    </message>
    <message>
        <location filename="../../helper/tc_flow_control.cpp" line="234"/>
        <source>the network device &quot;%1&quot; that shaping &quot;%2&quot; needs already exists, made by someone else: Quorvel neither takes nor removes it (remove it with &quot;sudo ip link del dev %1&quot; to shape here)</source>
        <translation>为“%2”限速所需的网络设备“%1”已存在，由他人创建：Quorvel 既不接管也不删除它（如需在此限速，请用 &quot;sudo ip link del dev %1&quot; 删除）</translation>
    </message>
    <message>
        <location filename="../../helper/tc_output.cpp" line="100"/>
        <location filename="../../helper/tc_output.cpp" line="126"/>
        <source>line %1: class without a byte count</source>
        <translation>第 %1 行：类没有字节计数</translation>
    </message>
    <message>
        <location filename="../../helper/tc_output.cpp" line="106"/>
        <source>line %1: unreadable class line</source>
        <translation>第 %1 行：无法读取的类行</translation>
    </message>
    <message>
        <location filename="../../helper/tc_output.cpp" line="115"/>
        <source>line %1: unreadable byte count</source>
        <translation>第 %1 行：无法读取的字节计数</translation>
    </message>
    <message>
        <location filename="../../helper/tc_output.cpp" line="118"/>
        <source>line %1: byte count without a class</source>
        <translation>第 %1 行：字节计数没有类</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="118"/>
        <source>the capture helper did not answer within %1 s</source>
        <translation>捕获助手在 %1 秒内没有应答</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="120"/>
        <source>the capture helper did not answer within %1 ms</source>
        <translation>捕获助手在 %1 毫秒内没有应答</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="216"/>
        <source>the capture helper (process %1) did not end within %2 s of its program leaving; it is left to its supervisor</source>
        <translation>捕获助手（进程 %1）在其程序退出后 %2 秒内没有结束；交由其监管进程处理</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="249"/>
        <source>the capture helper did not end this program&apos;s connection within %1 s of its leaving; it is left to the service</source>
        <translation>捕获助手在本程序退出后 %1 秒内没有结束其连接；交由服务处理</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="262"/>
        <source>you are not a member of the group &quot;%1&quot;, whose members may capture: run &quot;sudo usermod -aG %1 %2&quot;, then log in again</source>
        <translation>您不是组“%1”的成员，只有其成员可以捕获：请运行“sudo usermod -aG %1 %2”，然后重新登录</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="293"/>
        <source>the capture helper service is not running: start it with &quot;sudo systemctl start quorvel-capture-helper.socket&quot;</source>
        <translation>捕获助手服务未运行：请用 &quot;sudo systemctl start quorvel-capture-helper.socket&quot; 启动它</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="296"/>
        <source>the capture helper service is not running: start it with &quot;sudo %1 --listen %2&quot;</source>
        <translation>捕获助手服务未运行：请用 &quot;sudo %1 --listen %2&quot; 启动它</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="336"/>
        <source>the capture helper&apos;s socket %1 may not be used by this user: %2</source>
        <translation>此用户不能使用捕获助手的套接字 %1：%2</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="341"/>
        <source>the capture helper takes no more callers now (its socket %1 is full): try again later</source>
        <translation>捕获助手现在不再接受调用（其套接字 %1 已满）：请稍后重试</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="346"/>
        <source>cannot reach the capture helper at %1: %2</source>
        <translation>无法连接位于 %1 的捕获助手：%2</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="359"/>
        <source>the capture helper&apos;s socket path &quot;%1&quot; is no Unix socket path</source>
        <translation>捕获助手的套接字路径“%1”不是 Unix 套接字路径</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="381"/>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="398"/>
        <location filename="../../platform/helper_client/helper_machine_settings.cpp" line="134"/>
        <location filename="../../platform/helper_client/helper_traffic_control.cpp" line="72"/>
        <source>the capture helper refused the program: %1</source>
        <translation>捕获助手拒绝了程序：%1</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="397"/>
        <location filename="../../platform/helper_client/helper_machine_settings.cpp" line="136"/>
        <source>the capture helper refused the program</source>
        <translation>捕获助手拒绝了程序</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="405"/>
        <source>the capture helper did not answer</source>
        <translation>捕获助手没有应答</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="406"/>
        <source>the capture helper did not answer: %1</source>
        <translation>捕获助手没有应答：%1</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="414"/>
        <source>the capture helper gave an answer that does not read</source>
        <translation>捕获助手给出的应答无法读取</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/helper_flow_driver.cpp" line="231"/>
        <location filename="../../platform/helper_client/helper_machine_settings.cpp" line="164"/>
        <source>the capture helper ended the conversation: %1</source>
        <translation>捕获助手结束了会话：%1</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/helper_flow_driver.cpp" line="230"/>
        <location filename="../../platform/helper_client/helper_machine_settings.cpp" line="166"/>
        <location filename="../../platform/helper_client/helper_traffic_control.cpp" line="75"/>
        <source>the capture helper ended the conversation</source>
        <translation>捕获助手结束了会话</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/helper_flow_driver.cpp" line="220"/>
        <location filename="../../platform/helper_client/helper_machine_settings.cpp" line="173"/>
        <location filename="../../platform/helper_client/helper_traffic_control.cpp" line="103"/>
        <source>the capture helper&apos;s answer does not read</source>
        <translation>无法读取捕获助手的回应</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/helper_traffic_control.cpp" line="52"/>
        <source>more network devices than traffic control takes</source>
        <translation>网络设备数量超过流量控制的上限</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="161"/>
        <source>&quot;%1&quot; is no name the capture helper records</source>
        <translation>“%1”不是捕获助手记录的名称</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="173"/>
        <source>not a plain file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="176"/>
        <source>owned by user %1, not the capture helper&apos;s %2</source>
        <translation>属于用户 %1，而非捕获助手的用户 %2</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="180"/>
        <source>others may read or write it</source>
        <translation>其他用户可以读写它</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="183"/>
        <source>it has other names</source>
        <translation>它还有其他名称</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="196"/>
        <source>%1: replaced while it was read</source>
        <translation>%1：读取期间被替换</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="315"/>
        <source>the capture helper&apos;s record folder %1 %2</source>
        <translation>捕获助手的记录文件夹 %1：%2</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="320"/>
        <source>cannot be read: %1</source>
        <translation>无法读取：%1</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="324"/>
        <source>is no folder</source>
        <translation>不是文件夹</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="328"/>
        <source>belongs to user %1, not to the capture helper&apos;s %2</source>
        <translation>属于用户 %1，而非捕获助手的用户 %2</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="333"/>
        <source>is open to others than its owner (it must be mode 0700)</source>
        <translation>对所有者以外的用户开放（必须为 0700 模式）</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="338"/>
        <source>is in a folder others may write to</source>
        <translation>位于其他用户可写入的文件夹中</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="347"/>
        <source>the capture helper cannot find its own program: %1</source>
        <translation>捕获助手找不到自己的程序：%1</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="366"/>
        <source>the capture helper cannot tell its network namespace: %1</source>
        <translation>捕获助手无法确定其网络命名空间：%1</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="372"/>
        <source>the capture helper cannot make its record in %1: %2</source>
        <translation>捕获助手无法在 %1 中创建其记录：%2</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="379"/>
        <source>the capture helper cannot hold its record %1: %2</source>
        <translation>捕获助手无法锁定其记录 %1：%2</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="402"/>
        <source>the capture helper&apos;s record is closed</source>
        <translation>捕获助手的记录已关闭</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="411"/>
        <source>the capture helper cannot read its record %1: %2</source>
        <translation>捕获助手无法读取其记录 %1：%2</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="416"/>
        <source>the capture helper&apos;s record of its changes has reached its limit of %1 bytes: it makes no more changes until it is started again</source>
        <translation>捕获助手的更改记录已达到 %1 字节的上限：在重新启动前不再进行更改</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="425"/>
        <source>the capture helper cannot write its record %1: %2</source>
        <translation>捕获助手无法写入其记录 %1：%2</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="436"/>
        <location filename="../../helper/helper_record.cpp" line="463"/>
        <source>&quot;%1&quot; is no gateway the capture helper records</source>
        <translation>“%1”不是捕获助手记录的网关</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="479"/>
        <source>&quot;%1&quot; is nothing the capture helper records</source>
        <translation>“%1”不是捕获助手记录的内容</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="501"/>
        <location filename="../../helper/helper_record.cpp" line="524"/>
        <source>&quot;%1&quot; is no mark the capture helper gives</source>
        <translation>“%1”不是捕获助手给出的标记</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="595"/>
        <source>the capture helper cannot open its record folder %1: %2</source>
        <translation>捕获助手无法打开其记录文件夹 %1：%2</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="603"/>
        <source>the capture helper cannot hold its record folder %1: %2</source>
        <translation>捕获助手无法锁定其记录文件夹 %1：%2</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="609"/>
        <source>another capture helper has held the record folder %1 for over %2: a helper that is stopped or frozen (as its user&apos;s control group may be) keeps it until it goes on; start Quorvel again later</source>
        <translation>另一个捕获助手占用记录文件夹 %1 已超过 %2：已停止或被冻结的助手（其用户的控制组可能被冻结）会一直占用，直到继续运行；请稍后重新启动 Quorvel</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="632"/>
        <source>what an earlier capture helper changed could not be undone: the capture helper cannot read its record folder %1: %2</source>
        <translation>无法撤销先前捕获助手所做的更改：捕获助手无法读取其记录文件夹 %1：%2</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="636"/>
        <source>no network namespace</source>
        <translation>没有网络命名空间</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="677"/>
        <source>what an earlier capture helper changed could not be undone: %1</source>
        <translation>无法撤销先前捕获助手所做的更改：%1</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="713"/>
        <location filename="../../helper/service_connections.cpp" line="66"/>
        <source>user %1 already runs %2 capture helpers, the most one user may at once: end another Quorvel first</source>
        <translation>用户 %1 已在运行 %2 个捕获助手，这是单个用户同时运行的上限：请先结束另一个 Quorvel</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="44"/>
        <source>unlimited</source>
        <translation>无限制</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="53"/>
        <source>file size</source>
        <translation>文件大小</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="54"/>
        <source>address space</source>
        <translation>地址空间</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="55"/>
        <source>data size</source>
        <translation>数据大小</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="56"/>
        <source>stack size</source>
        <translation>栈大小</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="57"/>
        <source>open files</source>
        <translation>打开的文件</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="59"/>
        <source>processes</source>
        <translation>进程</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="60"/>
        <source>processor time</source>
        <translation>处理器时间</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="65"/>
        <source>the capture helper cannot read its %1 limit: %2</source>
        <translation>捕获助手无法读取其%1限制：%2</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="85"/>
        <source>the capture helper cannot raise its %1 limit: %2</source>
        <translation>捕获助手无法提高其%1限制：%2</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="96"/>
        <source>the capture helper cannot set its timer slack: %1</source>
        <translation>捕获助手无法设置其定时器松弛量：%1</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="102"/>
        <source>the capture helper was started under the idle scheduling policy, which would hold back the checks it makes on time, and cannot leave it: start Quorvel without it</source>
        <translation>捕获助手在 idle 调度策略下启动，该策略会拖延其按时进行的检查，且无法退出：请不使用该策略启动 Quorvel</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="134"/>
        <source>the capture helper cannot drop the groups it was started with: %1</source>
        <translation>捕获助手无法放弃启动时所带的组：%1</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="140"/>
        <source>the capture helper was started at a nice value it cannot leave: start it at nice 0</source>
        <translation>捕获助手以无法更改的 nice 值启动：请以 nice 0 启动</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="146"/>
        <source>the capture helper was started under a scheduling policy it cannot leave: start it under the normal one</source>
        <translation>捕获助手在无法退出的调度策略下启动：请在普通策略下启动</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="154"/>
        <source>the capture helper cannot reset its I/O priority: %1</source>
        <translation>捕获助手无法重置其 I/O 优先级：%1</translation>
    </message>
    <message>
        <location filename="../../helper/main.cpp" line="80"/>
        <source>the capture helper holds no %1 (its systemd unit grants them; without systemd, root starts it: %2 --listen /run/quorvel/capture-helper.socket)</source>
        <translation>捕获助手不具备 %1（由其 systemd 单元授予；没有 systemd 时由 root 启动：%2 --listen /run/quorvel/capture-helper.socket）</translation>
    </message>
    <message>
        <location filename="../../helper/main.cpp" line="89"/>
        <source>CAP_NET_ADMIN and CAP_NET_RAW capabilities</source>
        <translation>CAP_NET_ADMIN 和 CAP_NET_RAW 能力</translation>
    </message>
    <message>
        <location filename="../../helper/main.cpp" line="191"/>
        <source>CAP_NET_ADMIN capability</source>
        <translation>CAP_NET_ADMIN 能力</translation>
    </message>
    <message>
        <location filename="../../helper/main.cpp" line="253"/>
        <source>the capture helper cannot change to the root folder</source>
        <translation>捕获助手无法切换到根文件夹</translation>
    </message>
    <message>
        <location filename="../../helper/main.cpp" line="259"/>
        <source>the capture helper cannot open /dev/null</source>
        <translation>捕获助手无法打开 /dev/null</translation>
    </message>
    <message>
        <location filename="../../helper/main.cpp" line="338"/>
        <source>the capture helper cannot watch its signals</source>
        <translation>捕获助手无法监视其信号</translation>
    </message>
    <message>
        <location filename="../../helper/service_connections.cpp" line="60"/>
        <source>the capture helper already serves %1 connections, the most it serves at once: start Quorvel again later</source>
        <translation>捕获助手已在服务 %1 个连接，这是其同时服务的上限：请稍后重新启动 Quorvel</translation>
    </message>
    <message>
        <location filename="../../helper/service_connections.cpp" line="89"/>
        <source>the capture helper cannot serve another connection now: start Quorvel again later</source>
        <translation>捕获助手现在无法服务更多连接：请稍后重新启动 Quorvel</translation>
    </message>
    <message>
        <location filename="../../helper/service_connections.cpp" line="191"/>
        <source>the capture helper cannot tell who the caller is</source>
        <translation>捕获助手无法确定调用者是谁</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="55"/>
        <source>cannot look at %1: %2</source>
        <translation>无法查看 %1：%2</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="58"/>
        <source>%1 is there and is no socket: the capture helper replaces nothing but a stale socket of its own (remove it, or listen elsewhere)</source>
        <translation>%1 已存在且不是套接字：捕获助手只替换自己的陈旧套接字（请删除它，或在别处监听）</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="64"/>
        <source>another program already listens at %1 (a capture helper running already?): the capture helper leaves it alone</source>
        <translation>另一个程序已在 %1 监听（捕获助手已在运行？）：捕获助手不会触碰它</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="70"/>
        <source>cannot remove the stale socket %1: %2</source>
        <translation>无法删除陈旧的套接字 %1：%2</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="84"/>
        <source>there is no group &quot;%1&quot; to give the capture helper&apos;s socket</source>
        <translation>没有可授予捕获助手套接字的组“%1”</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="116"/>
        <source>the capture helper&apos;s socket must be given as an absolute path, not %1</source>
        <translation>捕获助手的套接字必须以绝对路径给出，而不是 %1</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="122"/>
        <source>the capture helper&apos;s socket path %1 is too long for a Unix socket</source>
        <translation>捕获助手的套接字路径 %1 对 Unix 套接字来说太长</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="136"/>
        <source>cannot make the folder of the capture helper&apos;s socket %1: %2</source>
        <translation>无法创建捕获助手套接字的文件夹 %1：%2</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="144"/>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="367"/>
        <source>cannot make the capture helper&apos;s socket: %1</source>
        <translation>无法创建捕获助手的套接字：%1</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="153"/>
        <location filename="../../helper/service_socket.cpp" line="169"/>
        <source>cannot listen at %1: %2</source>
        <translation>无法在 %1 监听：%2</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="157"/>
        <source>cannot look at the capture helper&apos;s socket %1: %2</source>
        <translation>无法查看捕获助手的套接字 %1：%2</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="163"/>
        <source>cannot give the capture helper&apos;s socket %1 to its group: %2</source>
        <translation>无法将捕获助手的套接字 %1 交给其组：%2</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="178"/>
        <source>the capture helper was given no socket: start it with --listen PATH, or through its systemd socket unit</source>
        <translation>捕获助手未获得套接字：请用 --listen PATH 启动，或通过其 systemd 套接字单元启动</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="182"/>
        <source>systemd passed the capture helper %1 sockets; it takes exactly one</source>
        <translation>systemd 向捕获助手传递了 %1 个套接字；它只接受一个</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="194"/>
        <source>the socket systemd passed the capture helper is no listening SOCK_SEQPACKET Unix socket (ListenSequentialPacket= in its socket unit)</source>
        <translation>systemd 传给捕获助手的套接字不是处于监听状态的 SOCK_SEQPACKET Unix 套接字（其套接字单元中的 ListenSequentialPacket=）</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/capture_helper_protocol.cpp" line="79"/>
        <source>a message of %1 bytes</source>
        <translation>%1 字节的消息</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/capture_helper_protocol.cpp" line="91"/>
        <source>protocol version %1, not %2</source>
        <translation>协议版本 %1，而非 %2</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/capture_helper_protocol.cpp" line="96"/>
        <source>unknown message type %1</source>
        <translation>未知的消息类型 %1</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/capture_helper_protocol.cpp" line="101"/>
        <source>a message that says %1 payload bytes and holds %2</source>
        <translation>声称有 %1 字节负载却包含 %2 字节的消息</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/helper_network_namespace.cpp" line="62"/>
        <source>cannot open this program&apos;s network namespace: %1</source>
        <translation>无法打开本程序的网络命名空间：%1</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/helper_network_namespace.cpp" line="84"/>
        <source>cannot reach the capture helper: %1</source>
        <translation>无法连接捕获助手：%1</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/helper_network_namespace.cpp" line="94"/>
        <source>the capture helper cannot tell its own network namespace: %1</source>
        <translation>捕获助手无法确定自己的网络命名空间：%1</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/helper_network_namespace.cpp" line="99"/>
        <source>the program did not say which network namespace it runs in</source>
        <translation>程序没有说明它运行在哪个网络命名空间中</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/helper_network_namespace.cpp" line="111"/>
        <source>the program&apos;s first message could not be read: %1</source>
        <translation>无法读取程序的第一条消息：%1</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/helper_network_namespace.cpp" line="120"/>
        <source>the program did not begin by passing its network namespace (it may be of another version than the capture helper)</source>
        <translation>程序没有先传递其网络命名空间（其版本可能与捕获助手不同）</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/helper_network_namespace.cpp" line="126"/>
        <source>the capture helper cannot read the program&apos;s network namespace: %1</source>
        <translation>捕获助手无法读取程序的网络命名空间：%1</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/helper_network_namespace.cpp" line="131"/>
        <source>the capture helper serves the network namespace %1 only, and this program runs in %2: start a capture helper inside that namespace (as root: quorvel-capture-helper --listen PATH) and point the program at it with QUORVEL_CAPTURE_HELPER_SOCKET=PATH</source>
        <translation>捕获助手只服务网络命名空间 %1，而本程序运行在 %2 中：请在该命名空间内启动一个捕获助手（以 root 身份：quorvel-capture-helper --listen PATH），并用 QUORVEL_CAPTURE_HELPER_SOCKET=PATH 让程序指向它</translation>
    </message>
    <message>
        <location filename="../../helper/service_identity.cpp" line="58"/>
        <source>there is no system user %1 for the installed capture helper to run as (reinstalling the package makes it)</source>
        <translation>没有可供已安装的捕获助手运行的系统用户 %1（重新安装软件包会创建它）</translation>
    </message>
    <message>
        <location filename="../../helper/service_identity.cpp" line="67"/>
        <source>the system user %1 is the superuser: the capture helper runs as no superuser</source>
        <translation>系统用户 %1 是超级用户：捕获助手不以超级用户身份运行</translation>
    </message>
    <message>
        <location filename="../../helper/service_identity.cpp" line="74"/>
        <source>the capture helper cannot refuse itself new rights: %1</source>
        <translation>捕获助手无法拒绝给自己新的权限：%1</translation>
    </message>
    <message>
        <location filename="../../helper/service_identity.cpp" line="80"/>
        <source>the capture helper cannot narrow its bounding set: %1</source>
        <translation>捕获助手无法收窄其边界集：%1</translation>
    </message>
    <message>
        <location filename="../../helper/service_identity.cpp" line="84"/>
        <source>the capture helper cannot keep its capabilities as it changes user: %1</source>
        <translation>捕获助手在切换用户时无法保留其权能：%1</translation>
    </message>
    <message>
        <location filename="../../helper/service_identity.cpp" line="88"/>
        <source>the capture helper cannot take the group of %2: %1</source>
        <translation>捕获助手无法取得 %2 的组：%1</translation>
    </message>
    <message>
        <location filename="../../helper/service_identity.cpp" line="92"/>
        <source>the capture helper cannot become %2: %1</source>
        <translation>捕获助手无法成为 %2：%1</translation>
    </message>
    <message>
        <location filename="../../helper/service_identity.cpp" line="104"/>
        <source>the capture helper cannot keep CAP_NET_ADMIN and CAP_NET_RAW alone: %1</source>
        <translation>捕获助手无法只保留 CAP_NET_ADMIN 和 CAP_NET_RAW：%1</translation>
    </message>
    <message>
        <location filename="../../helper/service_identity.cpp" line="110"/>
        <source>the capture helper cannot pass its capabilities on to the tools it runs: %1</source>
        <translation>捕获助手无法将其权能传给它运行的工具：%1</translation>
    </message>
    <message>
        <location filename="../../helper/service_identity.cpp" line="115"/>
        <source>the capture helper did not become %1</source>
        <translation>捕获助手未能成为 %1</translation>
    </message>
    <message>
        <location filename="../app/platform_text.cpp" line="90"/>
        <source>%1; %2</source>
        <translation>%1；%2</translation>
    </message>
    <message>
        <location filename="../app/platform_text.cpp" line="91"/>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="20"/>
        <source>Operation not permitted</source>
        <translation>不允许的操作</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="21"/>
        <source>No such file or directory</source>
        <translation>没有那个文件或目录</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="22"/>
        <source>No such process</source>
        <translation>没有那个进程</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="23"/>
        <source>Interrupted system call</source>
        <translation>被中断的系统调用</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="24"/>
        <source>Input/output error</source>
        <translation>输入/输出错误</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="25"/>
        <source>No such device or address</source>
        <translation>没有那个设备或地址</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="26"/>
        <source>Argument list too long</source>
        <translation>参数列表过长</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="27"/>
        <source>Exec format error</source>
        <translation>可执行文件格式错误</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="28"/>
        <source>Bad file descriptor</source>
        <translation>错误的文件描述符</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="29"/>
        <source>No child processes</source>
        <translation>没有子进程</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="30"/>
        <source>Resource temporarily unavailable</source>
        <translation>资源暂时不可用</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="31"/>
        <source>Cannot allocate memory</source>
        <translation>无法分配内存</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="32"/>
        <source>Permission denied</source>
        <translation>权限不够</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="33"/>
        <source>Bad address</source>
        <translation>错误的地址</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="34"/>
        <source>Device or resource busy</source>
        <translation>设备或资源忙</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="35"/>
        <source>File exists</source>
        <translation>文件已存在</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="36"/>
        <source>Invalid cross-device link</source>
        <translation>无效的跨设备链接</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="37"/>
        <source>No such device</source>
        <translation>没有那个设备</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="38"/>
        <source>Not a directory</source>
        <translation>不是目录</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="39"/>
        <source>Is a directory</source>
        <translation>是一个目录</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="40"/>
        <source>Invalid argument</source>
        <translation>无效的参数</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="41"/>
        <source>Too many open files in system</source>
        <translation>系统中打开的文件过多</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="42"/>
        <source>Too many open files</source>
        <translation>打开的文件过多</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="43"/>
        <source>Text file busy</source>
        <translation>文本文件忙</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="44"/>
        <source>File too large</source>
        <translation>文件过大</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="45"/>
        <source>No space left on device</source>
        <translation>设备上没有空间</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="46"/>
        <source>Read-only file system</source>
        <translation>只读文件系统</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="47"/>
        <source>Broken pipe</source>
        <translation>断开的管道</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="48"/>
        <source>File name too long</source>
        <translation>文件名过长</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="49"/>
        <source>Function not implemented</source>
        <translation>函数未实现</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="50"/>
        <source>Directory not empty</source>
        <translation>目录非空</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="51"/>
        <source>Too many levels of symbolic links</source>
        <translation>符号连接的层数过多</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="52"/>
        <source>Protocol error</source>
        <translation>协议错误</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="53"/>
        <source>Bad message</source>
        <translation>错误的消息</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="54"/>
        <source>Message too long</source>
        <translation>消息过长</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="55"/>
        <source>Socket operation on non-socket</source>
        <translation>对非套接字进行套接字操作</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="56"/>
        <source>Protocol not available</source>
        <translation>不可用的协议</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="57"/>
        <source>Protocol not supported</source>
        <translation>不支持的协议</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="58"/>
        <source>Operation not supported</source>
        <translation>不支持的操作</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="59"/>
        <source>Address family not supported by protocol</source>
        <translation>协议不支持的地址族</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="60"/>
        <source>Address already in use</source>
        <translation>地址已在使用</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="61"/>
        <source>Cannot assign requested address</source>
        <translation>无法指定被请求的地址</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="62"/>
        <source>Network is down</source>
        <translation>网络已关闭</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="63"/>
        <source>Network is unreachable</source>
        <translation>网络不可达</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="64"/>
        <source>Software caused connection abort</source>
        <translation>由软件导致的连接断开</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="65"/>
        <source>Connection reset by peer</source>
        <translation>连接被对方重设</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="66"/>
        <source>No buffer space available</source>
        <translation>没有可用的缓冲区空间</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="67"/>
        <source>Transport endpoint is not connected</source>
        <translation>传输端点尚未连接</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="68"/>
        <source>Connection timed out</source>
        <translation>连接超时</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="69"/>
        <source>Connection refused</source>
        <translation>拒绝连接</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="70"/>
        <source>No route to host</source>
        <translation>没有到主机的路由</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="71"/>
        <source>Disk quota exceeded</source>
        <translation>超出磁盘限额</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="85"/>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
</context>
<context>
    <name>quorvel::AppController</name>
    <message>
        <location filename="../controllers/app_controller.cpp" line="549"/>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <location filename="../controllers/app_controller.cpp" line="549"/>
        <source>Could not open URL %1 in your browser.</source>
        <translation>无法在浏览器中打开 URL %1。</translation>
    </message>
</context>
<context>
    <name>quorvel::AppUpdater</name>
    <message>
        <location filename="../services/app_updater.cpp" line="120"/>
        <source>Updating to %1</source>
        <translation>正在更新到版本 %1</translation>
    </message>
    <message>
        <location filename="../services/app_updater.cpp" line="267"/>
        <source>The package&apos;s signature could not be fetched: %1</source>
        <translation>无法获取安装包签名：%1</translation>
    </message>
    <message>
        <location filename="../services/app_updater.cpp" line="328"/>
        <location filename="../services/app_updater.cpp" line="347"/>
        <source>Update downloaded</source>
        <translation>更新已下载</translation>
    </message>
    <message>
        <location filename="../services/app_updater.cpp" line="331"/>
        <source>Version %1 was downloaded and its signature checked. Install it with your system&apos;s package tools:
%2
or open it in your desktop&apos;s software installer.</source>
        <translation>已下载版本 %1 并验证了其签名。请使用系统的软件包工具安装：
%2
或在桌面的软件安装程序中打开。</translation>
    </message>
    <message>
        <location filename="../services/app_updater.cpp" line="334"/>
        <source>Packages for other systems: %1</source>
        <translation>其他系统的软件包：%1</translation>
    </message>
    <message>
        <location filename="../services/app_updater.cpp" line="335"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location filename="../services/app_updater.cpp" line="335"/>
        <source>Open in software installer</source>
        <translation>在软件安装程序中打开</translation>
    </message>
    <message>
        <location filename="../services/app_updater.cpp" line="348"/>
        <source>No software installer opened %1. Install it with your system&apos;s package tools:
%2</source>
        <translation>没有软件安装程序打开 %1。请使用系统的软件包工具安装：
%2</translation>
    </message>
    <message>
        <location filename="../services/app_updater.cpp" line="354"/>
        <source>Failed to launch %1</source>
        <translation>无法启动 %1</translation>
    </message>
    <message>
        <location filename="../services/app_updater.cpp" line="364"/>
        <source>Update failed</source>
        <translation>更新失败</translation>
    </message>
    <message>
        <location filename="../services/app_updater.cpp" line="302"/>
        <source>The downloaded file is not a Debian package and was removed: %1</source>
        <translation>下载的文件不是 Debian 软件包，已被删除：%1</translation>
    </message>
    <message>
        <location filename="../services/app_updater.cpp" line="309"/>
        <source>The downloaded package is not the offered update and was removed: it holds %1 %2, where %3 %4, newer than %5, was offered.</source>
        <translation>下载的软件包不是所提供的更新，已被删除：它包含 %1 %2，而提供的是比 %5 更新的 %3 %4。</translation>
    </message>
</context>
<context>
    <name>quorvel::DiagnosticTest</name>
    <message>
        <location filename="../diagnostics/diagnostic_test.cpp" line="117"/>
        <source>DNS resolution timed out</source>
        <translation>DNS 解析超时</translation>
    </message>
    <message>
        <location filename="../diagnostics/diagnostic_test.cpp" line="150"/>
        <source>Host %1 lookup failed: %2</source>
        <translation>主机 %1 查询失败：%2</translation>
    </message>
</context>
<context>
    <name>quorvel::DiagnosticsController</name>
    <message>
        <location filename="../diagnostics/diagnostics_controller.cpp" line="205"/>
        <source>Monitoring started</source>
        <translation>监控已开始</translation>
    </message>
    <message>
        <location filename="../diagnostics/diagnostics_controller.cpp" line="205"/>
        <source>Monitoring stopped</source>
        <translation>监控已停止</translation>
    </message>
</context>
<context>
    <name>quorvel::DnsTest</name>
    <message>
        <location filename="../diagnostics/dns_test.cpp" line="86"/>
        <source>Cannot determine the system DNS servers</source>
        <translation>无法确定系统 DNS 服务器</translation>
    </message>
    <message>
        <location filename="../diagnostics/dns_test.cpp" line="127"/>
        <source>Local Network</source>
        <translation>本地网络</translation>
    </message>
    <message>
        <location filename="../diagnostics/dns_test.cpp" line="128"/>
        <source>Local DNS server</source>
        <translation>本地 DNS 服务器</translation>
    </message>
    <message>
        <location filename="../diagnostics/dns_test.cpp" line="133"/>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <location filename="../diagnostics/dns_test.cpp" line="190"/>
        <source>DNS resolution is not working, check your DNS configuration</source>
        <translation>DNS 解析无法正常工作，请检查你的 DNS 配置</translation>
    </message>
</context>
<context>
    <name>quorvel::FileDownloader</name>
    <message>
        <location filename="../storage/file_downloader.cpp" line="28"/>
        <source>The download is larger than %1 bytes</source>
        <translation>下载内容超过 %1 字节</translation>
    </message>
    <message>
        <location filename="../storage/file_downloader.cpp" line="80"/>
        <location filename="../storage/file_downloader.cpp" line="188"/>
        <source>Network error %1: %2</source>
        <translation>网络错误 %1：%2</translation>
    </message>
    <message>
        <location filename="../storage/file_downloader.cpp" line="133"/>
        <source>The download is larger than the %1 bytes announced</source>
        <translation>下载内容超过了声明的 %1 字节</translation>
    </message>
    <message>
        <location filename="../storage/file_downloader.cpp" line="110"/>
        <source>The download stopped to keep %1 MB free on the disk of %2</source>
        <translation>下载已停止，以便在 %2 所在的磁盘上保留 %1 MB 可用空间</translation>
    </message>
</context>
<context>
    <name>quorvel::FpsBoostController</name>
    <message>
        <location filename="../pcboost/fps_boost_controller.cpp" line="583"/>
        <source>no network adapter here lets Energy-Efficient Ethernet be switched</source>
        <translation>此处没有网络适配器支持切换节能以太网</translation>
    </message>
    <message>
        <location filename="../pcboost/fps_boost_controller.cpp" line="587"/>
        <source>the power profile needs power-profiles-daemon, which does not answer</source>
        <translation>电源配置文件需要 power-profiles-daemon，但它没有响应</translation>
    </message>
    <message>
        <location filename="../pcboost/fps_boost_controller.cpp" line="592"/>
        <source>not available on this system</source>
        <translation>在此系统上不可用</translation>
    </message>
</context>
<context>
    <name>quorvel::GamePageController</name>
    <message>
        <location filename="../controllers/game_page_route_diagram.cpp" line="85"/>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <location filename="../controllers/game_page_route_diagram.cpp" line="241"/>
        <source>IPv6 route</source>
        <translation>IPv6 线路</translation>
    </message>
    <message>
        <location filename="../controllers/game_page_route_diagram.cpp" line="241"/>
        <source>IPv4 route</source>
        <translation>IPv4 线路</translation>
    </message>
    <message>
        <location filename="../controllers/game_page_app_selection.cpp" line="314"/>
        <source>Routes</source>
        <translation>线路</translation>
    </message>
    <message>
        <location filename="../controllers/game_page_route_choice.cpp" line="161"/>
        <source>Routes configuration</source>
        <translation>线路配置</translation>
    </message>
</context>
<context>
    <name>quorvel::GeneralSettingsController</name>
    <message>
        <location filename="../controllers/general_settings_controller.cpp" line="162"/>
        <source>Netfilter is not available</source>
        <translation>Netfilter 不可用</translation>
    </message>
    <message>
        <location filename="../controllers/general_settings_controller.cpp" line="163"/>
        <source>Netfilter is not available: %1</source>
        <translation>Netfilter 不可用：%1</translation>
    </message>
    <message>
        <location filename="../controllers/general_settings_controller.cpp" line="170"/>
        <source>The TUN pair is not available</source>
        <translation>TUN 对不可用</translation>
    </message>
    <message>
        <location filename="../controllers/general_settings_controller.cpp" line="171"/>
        <source>The TUN pair is not available: %1</source>
        <translation>TUN 对不可用：%1</translation>
    </message>
    <message>
        <location filename="../controllers/general_settings_controller.cpp" line="204"/>
        <source>Cannot change packet redirection method</source>
        <translation>无法更改数据包重定向方式</translation>
    </message>
    <message>
        <location filename="../controllers/general_settings_controller.cpp" line="211"/>
        <source>Restart needed</source>
        <translation>需要重启</translation>
    </message>
    <message>
        <location filename="../controllers/general_settings_controller.cpp" line="211"/>
        <source>Please restart the system to use the NDIS driver</source>
        <translation>请重启系统以使用 NDIS 驱动</translation>
    </message>
    <message>
        <location filename="../controllers/general_settings_controller.cpp" line="212"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../controllers/general_settings_controller.cpp" line="212"/>
        <source>Restart</source>
        <translation>重启</translation>
    </message>
    <message>
        <location filename="../controllers/general_settings_controller.cpp" line="234"/>
        <source>Netfilter cannot be chosen now: %1</source>
        <translation>现在无法选择 Netfilter：%1</translation>
    </message>
    <message>
        <location filename="../controllers/general_settings_controller.cpp" line="342"/>
        <source>Cannot modify startup</source>
        <translation>无法修改开机自启动</translation>
    </message>
</context>
<context>
    <name>quorvel::LoginController</name>
    <message>
        <location filename="../login/login_flow.cpp" line="104"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location filename="../login/login_flow.cpp" line="275"/>
        <source>Logging in</source>
        <translation>正在登录</translation>
    </message>
    <message>
        <location filename="../login/login_progress.cpp" line="94"/>
        <source>Loading apps</source>
        <translation>正在加载应用</translation>
    </message>
    <message>
        <location filename="../login/login_progress.cpp" line="97"/>
        <source>Loading configuration</source>
        <translation>正在加载配置</translation>
    </message>
</context>
<context>
    <name>quorvel::MessageDialog</name>
    <message>
        <location filename="../app/error_interface.cpp" line="113"/>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <location filename="../app/error_interface.cpp" line="114"/>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>quorvel::NetworkMapController</name>
    <message>
        <location filename="../login/network_map_controller.cpp" line="208"/>
        <source>(Routes:</source>
        <translation>（线路：</translation>
    </message>
    <message>
        <location filename="../login/network_map_controller.cpp" line="263"/>
        <source>Could not discover network by using %1 because your ISP limits number of request.</source>
        <translation>由于你的网络运营商限制了请求数量，无法使用 %1 探测网络。</translation>
    </message>
    <message>
        <location filename="../login/network_map_controller.cpp" line="265"/>
        <source>Change the method to %1 and try again?</source>
        <translation>将方式更改为 %1 并重试？</translation>
    </message>
</context>
<context>
    <name>quorvel::QuorvelApp</name>
    <message>
        <location filename="../app/quorvel_app_connections.cpp" line="213"/>
        <source>Running: %1 (%2)</source>
        <translation>正在运行：%1 (%2)</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_connections.cpp" line="288"/>
        <source>Connected rejected</source>
        <translation>连接被拒绝</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="156"/>
        <source>Restart needed</source>
        <translation>需要重启</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="156"/>
        <source>Please restart the system to use the NDIS driver</source>
        <translation>请重启系统以使用 NDIS 驱动</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="157"/>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="235"/>
        <location filename="../app/quorvel_app_stop.cpp" line="97"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="157"/>
        <source>Restart</source>
        <translation>重启</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="169"/>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="174"/>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="315"/>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="325"/>
        <source>Proxy error</source>
        <translation>代理错误</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="170"/>
        <source>Game traffic cannot be captured: %1</source>
        <translation>无法捕获游戏流量：%1</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="174"/>
        <source>No packet redirection methods available</source>
        <translation>没有可用的数据包重定向方式</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="179"/>
        <source>Starting Proxy</source>
        <translation>正在启动代理</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="232"/>
        <location filename="../app/quorvel_app_stop.cpp" line="94"/>
        <source>Turn off Quorvel optimization</source>
        <translation>关闭 Quorvel 优化</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="233"/>
        <location filename="../app/quorvel_app_stop.cpp" line="95"/>
        <source>All active connections will be stopped. You won’t be able to optimize any applications until the toggle is turned back on.</source>
        <translation>所有活动连接都将停止。在重新打开开关之前，你将无法优化任何应用。</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="235"/>
        <location filename="../app/quorvel_app_stop.cpp" line="97"/>
        <source>Do you want to continue?</source>
        <translation>是否继续？</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="235"/>
        <location filename="../app/quorvel_app_stop.cpp" line="97"/>
        <source>Yes, turn off?</source>
        <translation>是，关闭</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="241"/>
        <location filename="../app/quorvel_app_stop.cpp" line="158"/>
        <source>Stopping Proxy</source>
        <translation>正在停止代理</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="298"/>
        <source>Changing Packet Redirection</source>
        <translation>正在更改数据包重定向</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="299"/>
        <source>to %1</source>
        <translation>为 %1</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="326"/>
        <source>Quorvel driver is not installed or failed to load. Please reboot your machine and reinstall Quorvel, if the error persists, contact our support.</source>
        <translation>Quorvel 驱动未安装或加载失败。请重启电脑并重新安装 Quorvel，如果错误仍然存在，请联系我们的客服。</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="336"/>
        <source>Proxy is inactive</source>
        <translation>代理未激活</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="340"/>
        <source>Seems that a Firewall is blocking Quorvel driver. The packet redirection method will be changed in an attempt to solve the problem.</source>
        <translation>防火墙似乎阻止了 Quorvel 驱动。将尝试更改数据包重定向方式以解决此问题。</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="348"/>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="352"/>
        <source>Firewall blocked Quorvel.</source>
        <translation>防火墙阻止了 Quorvel。</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="353"/>
        <source>Please disable Firewall or add Quorvel to exceptions. If error persist contact our support.</source>
        <translation>请禁用防火墙或将 Quorvel 添加到例外。如果错误仍然存在，请联系我们的客服。</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="365"/>
        <source>Proxy</source>
        <translation>代理</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="365"/>
        <source>A bad driver version was detected. Please reinstall Quorvel, and if the problem persists, contact our support.</source>
        <translation>检测到驱动版本异常。请重新安装 Quorvel，如果问题仍然存在，请联系我们的客服。</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_stop.cpp" line="88"/>
        <source>Closing Quorvel</source>
        <translation>正在关闭 Quorvel</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_stop.cpp" line="301"/>
        <source>Your session has expired. Please log in again.</source>
        <translation>你的会话已过期，请重新登录。</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_stop.cpp" line="315"/>
        <source>Your password has expired. Please set a new one.</source>
        <translation>你的密码已过期，请设置新密码。</translation>
    </message>
</context>
<context>
    <name>quorvel::Speedtest</name>
    <message>
        <location filename="../diagnostics/speedtest_run.cpp" line="190"/>
        <source>Could not resolve the test server address</source>
        <translation>无法解析测试服务器地址</translation>
    </message>
    <message>
        <location filename="../diagnostics/speedtest_run.cpp" line="329"/>
        <source>No data transferred during the download test</source>
        <translation>下载测试期间未传输任何数据</translation>
    </message>
    <message>
        <location filename="../diagnostics/speedtest_run.cpp" line="343"/>
        <source>The download pre-test failed</source>
        <translation>下载预测试失败</translation>
    </message>
    <message>
        <location filename="../diagnostics/speedtest_run.cpp" line="401"/>
        <source>No data transferred during the upload test</source>
        <translation>上传测试期间未传输任何数据</translation>
    </message>
    <message>
        <location filename="../diagnostics/speedtest_run.cpp" line="415"/>
        <source>The upload pre-test failed</source>
        <translation>上传预测试失败</translation>
    </message>
    <message>
        <location filename="../diagnostics/speedtest_selection.cpp" line="62"/>
        <location filename="../diagnostics/speedtest_selection.cpp" line="85"/>
        <source>Could not retrieve the speedtest configuration</source>
        <translation>无法获取测速配置</translation>
    </message>
    <message>
        <location filename="../diagnostics/speedtest_selection.cpp" line="79"/>
        <source>The speedtest configuration is larger than %1 bytes</source>
        <translation>测速配置超过 %1 字节</translation>
    </message>
    <message>
        <location filename="../diagnostics/speedtest_selection.cpp" line="94"/>
        <source>Invalid speedtest configuration</source>
        <translation>测速配置无效</translation>
    </message>
    <message>
        <location filename="../diagnostics/speedtest_selection.cpp" line="160"/>
        <source>No test servers could be retrieved</source>
        <translation>无法获取测试服务器</translation>
    </message>
    <message>
        <location filename="../diagnostics/speedtest_selection.cpp" line="200"/>
        <location filename="../diagnostics/speedtest_selection.cpp" line="258"/>
        <source>Test servers did not respond</source>
        <translation>测试服务器无响应</translation>
    </message>
</context>
<context>
    <name>quorvel::SsoFlow</name>
    <message>
        <location filename="../login/sso_flow.cpp" line="46"/>
        <source>Cannot listen for the sign-in redirect on port %1</source>
        <translation>无法在端口 %1 上监听登录重定向</translation>
    </message>
    <message>
        <location filename="../login/sso_flow.cpp" line="53"/>
        <source>Authentication successful. You may close this page and go back to the Quorvel app</source>
        <translation>认证成功。你可以关闭此页面并返回 Quorvel 应用</translation>
    </message>
</context>
<context>
    <name>quorvel::TrafficShaper</name>
    <message>
        <location filename="../shaper/socket_shaping.cpp" line="92"/>
        <source>Traffic shaping has no effect on this platform: no network interface carries a default route</source>
        <translation>流量整形在此平台上无效：没有承载默认路由的网络接口</translation>
    </message>
    <message>
        <location filename="../shaper/socket_shaping.cpp" line="118"/>
        <source>Traffic shaping has no effect: %1</source>
        <translation>流量整形无效：%1</translation>
    </message>
    <message>
        <location filename="../shaper/socket_shaping.cpp" line="125"/>
        <source>Traffic shaping has no effect on this platform: the traffic control of the network interfaces could not be set up</source>
        <translation>流量整形在此平台上无效：无法设置网络接口的流量控制</translation>
    </message>
    <message>
        <location filename="../shaper/traffic_shaper_flow_control.cpp" line="123"/>
        <source>The traffic shaper could not set up traffic control on the network devices (%1). The log says more.</source>
        <translation>流量整形器无法设置网络设备的流量控制（%1）。详情请查看日志。</translation>
    </message>
    <message>
        <location filename="../shaper/socket_shaping.cpp" line="142"/>
        <source>Traffic shaping has no effect on some network interfaces: %1</source>
        <translation>流量整形在部分网络接口上无效：%1</translation>
    </message>
</context>
<context>
    <name>quorvel::TrafficShaperModel</name>
    <message>
        <location filename="../shaper/traffic_shaper_model.cpp" line="244"/>
        <source>System processes</source>
        <translation>系统进程</translation>
    </message>
</context>
<context>
    <name>quorvel::WinpkFilterThread</name>
    <message>
        <location filename="../proxy/winpk_filter_loop.cpp" line="303"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
</TS>
