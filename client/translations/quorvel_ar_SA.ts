<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA" sourcelanguage="en_US">
<context>
    <name>AboutQuorvel</name>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/AboutQuorvel.qml" line="16"/>
        <source>Apps added in the Last Month</source>
        <translation>التطبيقات المضافة في الشهر الماضي</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/AboutQuorvel.qml" line="17"/>
        <source>Total apps Supported</source>
        <translation>إجمالي التطبيقات المدعومة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/AboutQuorvel.qml" line="18"/>
        <source>Total Connections This Week</source>
        <translation>إجمالي الاتصالات هذا الأسبوع</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/AboutQuorvel.qml" line="19"/>
        <source>Number of Servers</source>
        <translation>عدد الخوادم</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/AboutQuorvel.qml" line="58"/>
        <source>About Quorvel</source>
        <translation>حول Quorvel</translation>
    </message>
</context>
<context>
    <name>AddAppDrawer</name>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="75"/>
        <source>Allow list updated!</source>
        <translation>تم تحديث قائمة الاستثناءات!</translation>
    </message>
    <message numerus="yes">
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="76"/>
        <source>%n App(s) added in allow list.</source>
        <translation>
            <numerusform>تمت إضافة %n تطبيق إلى قائمة الاستثناءات.</numerusform>
            <numerusform>تمت إضافة %n تطبيق إلى قائمة الاستثناءات.</numerusform>
            <numerusform>تمت إضافة %n تطبيقان إلى قائمة الاستثناءات.</numerusform>
            <numerusform>تمت إضافة %n تطبيقات إلى قائمة الاستثناءات.</numerusform>
            <numerusform>تمت إضافة %n تطبيقًا إلى قائمة الاستثناءات.</numerusform>
            <numerusform>تمت إضافة %n تطبيق إلى قائمة الاستثناءات.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="120"/>
        <source>Add app</source>
        <translation>إضافة تطبيق</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="129"/>
        <source>Keep your essential apps untouched</source>
        <translation>أبقِ تطبيقاتك الأساسية دون تغيير</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="154"/>
        <source>Running process</source>
        <translation>عملية قيد التشغيل</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="160"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="457"/>
        <source>Browse file</source>
        <translation>استعراض الملفات</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="209"/>
        <source>Choose from active processes</source>
        <translation>اختر من العمليات النشطة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="436"/>
        <source>Select a program file or drag &amp; drop it here</source>
        <translation>اختر ملف البرنامج أو اسحبه وأفلته هنا</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="477"/>
        <source>Select a program file</source>
        <translation>اختر ملف برنامج</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="656"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="685"/>
        <source>Add to allow list</source>
        <translation>إضافة إلى قائمة الاستثناءات</translation>
    </message>
</context>
<context>
    <name>AdvancedConfigurationPopUp</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="70"/>
        <source>Use local routes first</source>
        <translation>تفضيل المسارات المحلية</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="71"/>
        <source>Quorvel will give preference to routes from your location</source>
        <translation>سيمنح Quorvel الأفضلية للمسارات القريبة من موقعك</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="75"/>
        <source>Prefer IPv6 routes</source>
        <translation>تفضيل مسارات IPv6</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="76"/>
        <source>Quorvel will give preference to IPv6 routes</source>
        <translation>سيمنح Quorvel الأفضلية لمسارات IPv6</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="106"/>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="113"/>
        <source>Download from Quorvel CDN</source>
        <translation>التنزيل من شبكة CDN الخاصة بـ Quorvel</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="143"/>
        <source>Use specific game server</source>
        <translation>استخدام خادم لعبة محدد</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="165"/>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="222"/>
        <source>Parallel routes</source>
        <translation>مسارات متوازية</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="189"/>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="246"/>
        <source>TCP Routes</source>
        <translation>مسارات TCP</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="201"/>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="258"/>
        <source>UDP Routes</source>
        <translation>مسارات UDP</translation>
    </message>
</context>
<context>
    <name>AmazonServersListModel</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="41"/>
        <source>US West</source>
        <translation>غرب الولايات المتحدة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="43"/>
        <source>N. California / us-west-1</source>
        <translation>شمال كاليفورنيا / us-west-1</translation>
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
        <translation>شرق الولايات المتحدة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="50"/>
        <source>N. Virginia / us-east-1</source>
        <translation>شمال فرجينيا / us-east-1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="55"/>
        <source>Europe West</source>
        <translation>غرب أوروبا</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="57"/>
        <source>Ireland / eu-west-1</source>
        <translation>أيرلندا / eu-west-1</translation>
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
        <translation>وسط أوروبا</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="64"/>
        <source>Frankfurt / eu-central-1</source>
        <translation>فرانكفورت / eu-central-1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="69"/>
        <source>Asia Pacific NE</source>
        <translation>آسيا والمحيط الهادئ - الشمال الشرقي</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="71"/>
        <source>Tokyo / ap-northeast-1</source>
        <translation>طوكيو / ap-northeast-1</translation>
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
        <translation>أمريكا الجنوبية</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="80"/>
        <source>SA</source>
        <translation>SA</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="83"/>
        <source>Africa</source>
        <translation>أفريقيا</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="85"/>
        <source>Cape Town / af-south-1</source>
        <translation>كيب تاون / af-south-1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="87"/>
        <source>AF</source>
        <translation>AF</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="90"/>
        <source>Middle East</source>
        <translation>الشرق الأوسط</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="92"/>
        <source>Bahrain / me-south-1</source>
        <translation>البحرين / me-south-1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="94"/>
        <source>ME</source>
        <translation>ME</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="97"/>
        <source>Asia Pacific S</source>
        <translation>آسيا والمحيط الهادئ - الجنوب</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="99"/>
        <source>Mumbai / ap-south-1</source>
        <translation>مومباي / ap-south-1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="104"/>
        <source>Asia Pacific SE</source>
        <translation>آسيا والمحيط الهادئ - الجنوب الشرقي</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="106"/>
        <source>Sydney / ap-southeast-2</source>
        <translation>سيدني / ap-southeast-2</translation>
    </message>
</context>
<context>
    <name>AppsRegistry</name>
    <message>
        <location filename="../app/quorvel_app_app_status.cpp" line="22"/>
        <location filename="../storage/apps_registry.cpp" line="55"/>
        <source>Apps registry error</source>
        <translation>خطأ في سجل التطبيقات</translation>
    </message>
</context>
<context>
    <name>AsiaQuestionLoader</name>
    <message>
        <location filename="../qml/quorvel/content/dialogs/AsiaQuestionLoader.qml" line="18"/>
        <source>Connection rules have been updated</source>
        <translation>تم تحديث قواعد الاتصال</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/AsiaQuestionLoader.qml" line="20"/>
        <source>We have updated our network regions for Asia and Oceania.</source>
        <translation>لقد حدّثنا مناطق شبكتنا لآسيا وأوقيانوسيا.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/AsiaQuestionLoader.qml" line="21"/>
        <source>With the introduction of Oceania existing rules might need to be updated. You currently have connection rules using Asia, do you wish to change it?</source>
        <translation>مع إضافة أوقيانوسيا، قد تحتاج القواعد الحالية إلى تحديث. لديك حاليًا قواعد اتصال تستخدم آسيا، فهل تريد تغييرها؟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/AsiaQuestionLoader.qml" line="22"/>
        <source>Change to Oceania</source>
        <translation>التغيير إلى أوقيانوسيا</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/AsiaQuestionLoader.qml" line="23"/>
        <source>Keep Asia</source>
        <translation>الإبقاء على آسيا</translation>
    </message>
</context>
<context>
    <name>BandwidthCard</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthCard.qml" line="18"/>
        <source>Based on speed test on %1</source>
        <translation>بناءً على اختبار السرعة بتاريخ %1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthCard.qml" line="19"/>
        <source>Manually set on %1</source>
        <translation>تم الضبط يدويًا بتاريخ %1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthCard.qml" line="38"/>
        <source>Bandwidth monitor</source>
        <translation>مراقب عرض النطاق</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthCard.qml" line="120"/>
        <source>Run speed test</source>
        <translation>تشغيل اختبار السرعة</translation>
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
        <translation>قياس عرض النطاق</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthDrawer.qml" line="293"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthDrawer.qml" line="325"/>
        <source>Ok, start test</source>
        <translation>حسنًا، ابدأ الاختبار</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthDrawer.qml" line="325"/>
        <source>Apply</source>
        <translation>تطبيق</translation>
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
        <translation>استعد لاختبار اتصالك</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthIntroductionPage.qml" line="33"/>
        <source>A speed test is required to apply traffic prioritization to your network.</source>
        <translation>يلزم إجراء اختبار سرعة لتطبيق أولويات حركة البيانات على شبكتك.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthIntroductionPage.qml" line="45"/>
        <source>During the test, your internet may experience temporary instability.</source>
        <translation>قد يصبح اتصالك بالإنترنت غير مستقر مؤقتًا أثناء الاختبار.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthIntroductionPage.qml" line="46"/>
        <source>For more accurate results, pause downloads and avoid using other devices on the network.</source>
        <translation>للحصول على نتائج أدق، أوقف التنزيلات مؤقتًا وتجنّب استخدام أجهزة أخرى على الشبكة.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthIntroductionPage.qml" line="47"/>
        <source>This test helps us define the best bandwidth to optimize your connection.</source>
        <translation>يساعدنا هذا الاختبار في تحديد أفضل عرض نطاق لتحسين اتصالك.</translation>
    </message>
</context>
<context>
    <name>BandwidthMeasurementPage</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthMeasurementPage.qml" line="79"/>
        <source>Test completed</source>
        <translation>اكتمل الاختبار</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthMeasurementPage.qml" line="79"/>
        <source>Testing your connection...</source>
        <translation>جارٍ اختبار اتصالك...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthMeasurementPage.qml" line="131"/>
        <source>This is the detected bandwidth for your connection.</source>
        <translation>هذا هو عرض النطاق المكتشف لاتصالك.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthMeasurementPage.qml" line="132"/>
        <source>Please wait while we measure the maximum bandwidth of your connection.</source>
        <translation>يُرجى الانتظار بينما نقيس أقصى عرض نطاق لاتصالك.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthMeasurementPage.qml" line="149"/>
        <source>Download</source>
        <translation>التنزيل</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthMeasurementPage.qml" line="150"/>
        <source>Upload</source>
        <translation>الرفع</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthMeasurementPage.qml" line="201"/>
        <source>Test failed</source>
        <translation>فشل الاختبار</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthMeasurementPage.qml" line="210"/>
        <source>It could be a network issue or a temporary error.</source>
        <translation>قد تكون مشكلة في الشبكة أو خطأ مؤقتًا.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthMeasurementPage.qml" line="222"/>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthMeasurementPage.qml" line="237"/>
        <source>Retry</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthMeasurementPage.qml" line="274"/>
        <source>Primary network</source>
        <translation>الشبكة الأساسية</translation>
    </message>
</context>
<context>
    <name>BannerCarousel</name>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/BannerCarousel.qml" line="23"/>
        <source>&lt;b&gt;Enter the arena!&lt;/b&gt;</source>
        <translation>&lt;b&gt;ادخل الساحة!&lt;/b&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/BannerCarousel.qml" line="31"/>
        <source>Join the &lt;b&gt;Quorvel Cup&lt;/b&gt;, our community tournament. &lt;br&gt; Build your team, &lt;b&gt;sign up&lt;/b&gt; and play &lt;br&gt;&lt;br&gt;&lt;b&gt;Quorvel Cup:&lt;/b&gt; play, compete, have fun!</source>
        <translation>انضم إلى &lt;b&gt;Quorvel Cup&lt;/b&gt;، بطولة مجتمعنا. &lt;br&gt; كوّن فريقك، &lt;b&gt;وسجّل&lt;/b&gt; والعب &lt;br&gt;&lt;br&gt;&lt;b&gt;Quorvel Cup:&lt;/b&gt; العب، نافس، واستمتع!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/BannerCarousel.qml" line="260"/>
        <source>For you</source>
        <translation>مقترح لك</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/BannerCarousel.qml" line="364"/>
        <source>%1 of %2</source>
        <translation>%1 من %2</translation>
    </message>
</context>
<context>
    <name>BlurDialogLoader</name>
    <message>
        <location filename="../qml/quorvel/content/dialogs/BlurDialogLoader.qml" line="10"/>
        <source>Checking for Updates...</source>
        <translation>جارٍ البحث عن تحديثات...</translation>
    </message>
</context>
<context>
    <name>CardServerSelection</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection/CardServerSelection.qml" line="95"/>
        <source>Recommended</source>
        <translation>موصى به</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection/CardServerSelection.qml" line="95"/>
        <source>Not Available</source>
        <translation>غير متاح</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection/CardServerSelection.qml" line="121"/>
        <source>This Game does not have %1 server selection.</source>
        <translation>لا يتوفر في هذه اللعبة اختيار الخادم «%1».</translation>
    </message>
</context>
<context>
    <name>CardsConnectionDelegate</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/CardsConnectionDelegate.qml" line="19"/>
        <source>Automatic</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/CardsConnectionDelegate.qml" line="20"/>
        <source>Manual</source>
        <translation>يدوي</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/CardsConnectionDelegate.qml" line="21"/>
        <source>Community Server</source>
        <translation>خادم المجتمع</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/CardsConnectionDelegate.qml" line="91"/>
        <source>Choose another server</source>
        <translation>اختيار خادم آخر</translation>
    </message>
</context>
<context>
    <name>ChipComponent</name>
    <message>
        <location filename="../qml/quorvel/content/components/ChipComponent/ChipComponent.qml" line="11"/>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
</context>
<context>
    <name>ComboboxRoutes</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ComboboxRoutes.qml" line="61"/>
        <source>TCP Protocol</source>
        <translation>بروتوكول TCP</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ComboboxRoutes.qml" line="61"/>
        <source>UDP Protocol</source>
        <translation>بروتوكول UDP</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ComboboxRoutes.qml" line="63"/>
        <source>The connection-oriented protocol provides reliable communication with many features.</source>
        <translation>بروتوكول موجّه للاتصال يوفر تواصلًا موثوقًا مع ميزات عديدة.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ComboboxRoutes.qml" line="64"/>
        <source>Connectionless real-time transport protocol offers faster communication process but poor reliability.</source>
        <translation>بروتوكول نقل فوري بلا اتصال، يوفر تواصلًا أسرع لكن بموثوقية أقل.</translation>
    </message>
</context>
<context>
    <name>CommunityServers</name>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="20"/>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="21"/>
        <source>Adventure</source>
        <translation>مغامرات</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="22"/>
        <source>Arcade</source>
        <translation>آركيد</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="23"/>
        <source>ARPG</source>
        <translation>ARPG</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="24"/>
        <source>Battle Royale</source>
        <translation>باتل رويال</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="25"/>
        <source>Card</source>
        <translation>ألعاب البطاقات</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="26"/>
        <source>Co-Op</source>
        <translation>تعاوني</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="27"/>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="28"/>
        <source>Fight</source>
        <translation>قتال</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="29"/>
        <source>Hack and Slash</source>
        <translation>Hack and Slash</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="30"/>
        <source>Horror</source>
        <translation>رعب</translation>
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
        <translation>سباقات</translation>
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
        <translation>ساندبوكس</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="37"/>
        <source>Shooter</source>
        <translation>تصويب</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="38"/>
        <source>Simulation</source>
        <translation>محاكاة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="39"/>
        <source>Soulslike</source>
        <translation>Soulslike</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="40"/>
        <source>Sport</source>
        <translation>رياضة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="41"/>
        <source>Strategy</source>
        <translation>استراتيجية</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="42"/>
        <source>Survivor</source>
        <translation>البقاء</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="43"/>
        <source>Tower Defense</source>
        <translation>الدفاع عن الأبراج</translation>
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
        <translation>قائمة على الأدوار</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="47"/>
        <source>VR</source>
        <translation>VR</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="72"/>
        <source>Community Servers</source>
        <translation>خوادم المجتمع</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="108"/>
        <source>Want your server here?</source>
        <translation>تريد إدراج خادمك هنا؟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="178"/>
        <source>No results</source>
        <translation>لا توجد نتائج</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="179"/>
        <source>Nothing matched your search or filters.</source>
        <translation>لا شيء يطابق بحثك أو عوامل التصفية.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="180"/>
        <source>Explore other options. &lt;a href=&quot;#&quot;&gt;View all games&lt;/a&gt;</source>
        <translation>استكشف خيارات أخرى. &lt;a href=&quot;#&quot;&gt;عرض كل الألعاب&lt;/a&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="18"/>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="383"/>
        <source>Newest</source>
        <translation>الأحدث</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="20"/>
        <source>Recent</source>
        <translation>الأخيرة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="22"/>
        <source>Favorites</source>
        <translation>المفضلة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="24"/>
        <source>A-Z</source>
        <translation>أ-ي</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="26"/>
        <source>Z-A</source>
        <translation>ي-أ</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="49"/>
        <source>Explore and play</source>
        <translation>استكشف والعب</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="73"/>
        <source>Play on the best community servers with free Quorvel optimization, ensuring better network performance for private games.</source>
        <translation>العب على أفضل خوادم المجتمع مع تحسين مجاني من Quorvel، لضمان أداء شبكة أفضل في الألعاب الخاصة.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="89"/>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="168"/>
        <source>Filter</source>
        <translation>تصفية</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="323"/>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="357"/>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServerCard.qml" line="302"/>
        <source>Official website</source>
        <translation>الموقع الرسمي</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServerCard.qml" line="353"/>
        <source>Optimize server</source>
        <translation>تحسين الخادم</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServerCard.qml" line="393"/>
        <source>Configure</source>
        <translation>تهيئة</translation>
    </message>
</context>
<context>
    <name>CommunityServersFilterBar</name>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="228"/>
        <source>Filter</source>
        <translation>تصفية</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="249"/>
        <source>Region</source>
        <translation>المنطقة</translation>
    </message>
</context>
<context>
    <name>ConnectionBar</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/ConnectionBar.qml" line="87"/>
        <source>Connections</source>
        <translation>الاتصالات</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/ConnectionBar.qml" line="110"/>
        <source>Go to Connections</source>
        <translation>الانتقال إلى الاتصالات</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/ConnectionBar.qml" line="205"/>
        <source>Add</source>
        <translation>إضافة</translation>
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
        <translation>تفاصيل اتصال %1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="69"/>
        <source>General status</source>
        <translation>الحالة العامة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="72"/>
        <source>Quorvel server</source>
        <translation>خادم Quorvel</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="75"/>
        <source>Game server</source>
        <translation>خادم اللعبة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="78"/>
        <source>Duration</source>
        <translation>المدة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="81"/>
        <source>Protocol / Port</source>
        <translation>البروتوكول / المنفذ</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="92"/>
        <source>Ping</source>
        <translation>البينغ</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="95"/>
        <source>Last ping</source>
        <translation>آخر بينغ</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="98"/>
        <source>Average ping</source>
        <translation>متوسط البينغ</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="101"/>
        <source>Higher ping</source>
        <translation>أعلى بينغ</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="104"/>
        <source>Lower ping</source>
        <translation>أدنى بينغ</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="113"/>
        <source>Data connection</source>
        <translation>اتصال البيانات</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="116"/>
        <source>Bytes sent</source>
        <translation>البايتات المرسلة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="119"/>
        <source>Bytes received</source>
        <translation>البايتات المستلمة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="123"/>
        <source>Jitter</source>
        <translation>التذبذب</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="128"/>
        <source>Packet loss</source>
        <translation>فقدان الحزم</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="159"/>
        <source>Ping chart</source>
        <translation>مخطط البينغ</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="166"/>
        <source>Route details</source>
        <translation>تفاصيل المسار</translation>
    </message>
    <message>
        <location filename="../models/connection_details.cpp" line="141"/>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
</context>
<context>
    <name>ConnectionPage</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/ConnectionPage.qml" line="11"/>
        <source>Connections</source>
        <translation>الاتصالات</translation>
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
        <translation>التطبيق</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="92"/>
        <source>Quorvel Server</source>
        <translation>خادم Quorvel</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="92"/>
        <source>Game Server</source>
        <translation>خادم اللعبة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="92"/>
        <source>Protocol</source>
        <translation>البروتوكول</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="92"/>
        <source>Sent</source>
        <translation>المرسلة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="93"/>
        <source>Received</source>
        <translation>المستلمة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="93"/>
        <source>Ping</source>
        <translation>البينغ</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="93"/>
        <source>Details</source>
        <translation>التفاصيل</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="406"/>
        <source>Multi internet inactive</source>
        <translation>الإنترنت المتعدد غير نشط</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="406"/>
        <source>Multi internet enabled</source>
        <translation>الإنترنت المتعدد مفعّل</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="408"/>
        <source>Needs attention. Only one interface with active service; Multi Internet is currently inactive. You need 2+ interfaces.</source>
        <translation>يحتاج إلى انتباه. واجهة واحدة فقط بخدمة نشطة؛ الإنترنت المتعدد غير نشط حاليًا. تحتاج إلى واجهتين أو أكثر.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="409"/>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>نستخدم أكثر من اتصال في الوقت نفسه لتحسين تطبيقاتك ومنع الانقطاعات في جلساتك.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="460"/>
        <source>Connection details</source>
        <translation>تفاصيل الاتصال</translation>
    </message>
</context>
<context>
    <name>ConnectionsModel</name>
    <message>
        <location filename="../models/connections_model.cpp" line="331"/>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
</context>
<context>
    <name>ConnectionsState</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsState.qml" line="26"/>
        <source>No active connections</source>
        <translation>لا توجد اتصالات نشطة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsState.qml" line="27"/>
        <source>Optimize for better performance. Data will appear.</source>
        <translation>حسّن اتصالك لأداء أفضل، وستظهر البيانات هنا.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsState.qml" line="28"/>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</source>
        <translation>تحتاج إلى مساعدة؟ &lt;a href=&quot;#&quot;&gt; الدليل التعليمي &lt;/a&gt;</translation>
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
        <translation>الخادم لا يستجيب</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSection.qml" line="235"/>
        <source>Server communication unavailable for this region</source>
        <translation>الاتصال بالخادم غير متاح لهذه المنطقة</translation>
    </message>
</context>
<context>
    <name>ContinentSelection</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml" line="115"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml" line="182"/>
        <source>Where do you want to check the ping?</source>
        <translation>أين تريد فحص البينغ؟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml" line="183"/>
        <source>Select which game and server to analyze. Uncheck any you don&apos;t need, or keep all selected to check all available servers.</source>
        <translation>اختر اللعبة والخوادم المراد تحليلها. ألغِ تحديد ما لا تحتاجه، أو أبقِ الكل محددًا لفحص جميع الخوادم المتاحة.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml" line="210"/>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message numerus="yes">
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml" line="279"/>
        <source>%n available server region(s)</source>
        <translation>
            <numerusform>%n منطقة خوادم متاحة</numerusform>
            <numerusform>%n منطقة خوادم متاحة</numerusform>
            <numerusform>%n منطقتا خوادم متاحتان</numerusform>
            <numerusform>%n مناطق خوادم متاحة</numerusform>
            <numerusform>%n منطقة خوادم متاحة</numerusform>
            <numerusform>%n منطقة خوادم متاحة</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml" line="309"/>
        <source>Change game</source>
        <translation>تغيير اللعبة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml" line="371"/>
        <source>Server region</source>
        <translation>منطقة الخادم</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml" line="393"/>
        <source>Server locations</source>
        <translation>مواقع الخوادم</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml" line="554"/>
        <source>Ping measurement unavailable</source>
        <translation>قياس البينغ غير متاح</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml" line="555"/>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>قد تكون مشكلة في الخادم أو خطأ مؤقتًا. يُرجى المحاولة لاحقًا.</translation>
    </message>
</context>
<context>
    <name>CustomComboboxPingChart</name>
    <message>
        <location filename="../qml/quorvel/content/components/RttChart/CustomComboboxPingChart.qml" line="23"/>
        <source>1 min</source>
        <translation>1 دقيقة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/RttChart/CustomComboboxPingChart.qml" line="27"/>
        <source>5 min</source>
        <translation>5 دقائق</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/RttChart/CustomComboboxPingChart.qml" line="31"/>
        <source>15 min</source>
        <translation>15 دقيقة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/RttChart/CustomComboboxPingChart.qml" line="35"/>
        <source>30 min</source>
        <translation>30 دقيقة</translation>
    </message>
</context>
<context>
    <name>CustomComboboxServerProtocol</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/CustomComboboxServerProtocol.qml" line="35"/>
        <source>Server Protocol</source>
        <translation>بروتوكول الخادم</translation>
    </message>
</context>
<context>
    <name>CustomLegend</name>
    <message>
        <location filename="../qml/quorvel/content/components/RttChart/CustomLegend.qml" line="25"/>
        <source>Actual ping</source>
        <translation>البينغ الفعلي</translation>
    </message>
</context>
<context>
    <name>DNSOptimizerTab</name>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="21"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="202"/>
        <source>Good</source>
        <translation>جيد</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="22"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="203"/>
        <source>Fair</source>
        <translation>مقبول</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="23"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="204"/>
        <source>Poor</source>
        <translation>ضعيف</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="24"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="67"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="205"/>
        <source>Unresponsive</source>
        <translation>لا يستجيب</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="25"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="63"/>
        <source>Not measured</source>
        <translation>لم يُقَس</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="30"/>
        <source>This DNS entry refers to the local/system DNS and may be cached, so its response time cannot be reliably measured.</source>
        <translation>يشير إدخال DNS هذا إلى DNS المحلي/الخاص بالنظام وقد يكون مخزنًا مؤقتًا، لذا لا يمكن قياس زمن استجابته بدقة.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="68"/>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="90"/>
        <source>Default system DNS applied!</source>
        <translation>تم تطبيق DNS الافتراضي للنظام!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="91"/>
        <source>Your DNS settings have been reset to the system default.</source>
        <translation>تمت إعادة تعيين إعدادات DNS إلى الإعداد الافتراضي للنظام.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="92"/>
        <source>Refreshing DNS list...</source>
        <translation>جارٍ تحديث قائمة DNS...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="92"/>
        <source>Testing all DNS servers and updating their ranks.</source>
        <translation>جارٍ اختبار جميع خوادم DNS وتحديث ترتيبها.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="94"/>
        <source>Fastest DNS applied!</source>
        <translation>تم تطبيق أسرع DNS!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="95"/>
        <source>Your connection is now using the fastest DNS server available.</source>
        <translation>يستخدم اتصالك الآن أسرع خادم DNS متاح.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="96"/>
        <source>DNS applied!</source>
        <translation>تم تطبيق DNS!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="96"/>
        <source>Your connection is now using the selected DNS server.</source>
        <translation>يستخدم اتصالك الآن خادم DNS المحدد.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="98"/>
        <source>Something went wrong!</source>
        <translation>حدث خطأ ما!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="99"/>
        <source>Unable to apply the DNS server. Please try again or contact support.</source>
        <translation>تعذّر تطبيق خادم DNS. يُرجى المحاولة مرة أخرى أو التواصل مع الدعم.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="180"/>
        <source>Rank DNS servers</source>
        <translation>ترتيب خوادم DNS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="199"/>
        <source>DNS response time</source>
        <translation>زمن استجابة DNS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="200"/>
        <source>An efficient DNS speeds up address resolution, leading to faster and more stable connections.</source>
        <translation>يسرّع DNS الفعّال تحليل العناوين، ما يؤدي إلى اتصالات أسرع وأكثر استقرارًا.</translation>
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
        <translation>‏&gt; 200 ms أو بلا رد</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="219"/>
        <source>Updated at %1</source>
        <translation>آخر تحديث: %1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="261"/>
        <source>Run test again</source>
        <translation>إعادة الاختبار</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="285"/>
        <source>Update DNS analyses</source>
        <translation>تحديث تحليلات DNS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="304"/>
        <source>Reset system default</source>
        <translation>استعادة الإعداد الافتراضي للنظام</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="370"/>
        <source>Testing DNS servers</source>
        <translation>جارٍ اختبار خوادم DNS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="379"/>
        <source>This will only take a few seconds...</source>
        <translation>لن يستغرق الأمر سوى بضع ثوانٍ...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="405"/>
        <source>Unable to complete the DNS test.</source>
        <translation>تعذّر إكمال اختبار DNS.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="406"/>
        <source>Something interrupted the automatic analysis.</source>
        <translation>حدث ما قاطع التحليل التلقائي.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="407"/>
        <source>&lt;a href=&apos;#&apos;&gt;Try again&lt;/a&gt; or come back later.</source>
        <translation>&lt;a href=&apos;#&apos;&gt;حاول مرة أخرى&lt;/a&gt; أو عُد لاحقًا.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="432"/>
        <source>DNS Optimizer needs systemd-resolved</source>
        <translation>يتطلب محسّن DNS خدمة systemd-resolved</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="433"/>
        <source>DNS Optimizer is not supported on IPv6-only networks</source>
        <translation>محسّن DNS غير مدعوم على الشبكات التي تعمل بـ IPv6 فقط</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="435"/>
        <source>Start the systemd-resolved service to use it.</source>
        <translation>شغّل خدمة systemd-resolved لاستخدامه.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="436"/>
        <source>Connect or configure your network to use IPv4 to enable it.</source>
        <translation>اتصل بشبكة تدعم IPv4 أو اضبط شبكتك لاستخدامه لتفعيله.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="547"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="774"/>
        <source>Current</source>
        <translation>الحالي</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="578"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="805"/>
        <source>Fastest</source>
        <translation>الأسرع</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="594"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="820"/>
        <source>Avg. response</source>
        <translation>متوسط الاستجابة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="890"/>
        <source>Choose fastest</source>
        <translation>اختيار الأسرع</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="890"/>
        <source>Choose</source>
        <translation>اختيار</translation>
    </message>
</context>
<context>
    <name>DefaultSettingsDelegate</name>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="112"/>
        <source>Language not available</source>
        <translation>اللغة غير متاحة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="117"/>
        <source>Language changed</source>
        <translation>تم تغيير اللغة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="138"/>
        <source>Restarting Proxy</source>
        <translation>جارٍ إعادة تشغيل البروكسي</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="222"/>
        <source>Clear Exceptions</source>
        <translation>مسح الاستثناءات</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="223"/>
        <source>Reset Settings</source>
        <translation>إعادة تعيين الإعدادات</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="225"/>
        <source> Are you sure you want to clear those exceptions? </source>
        <translation> هل تريد بالتأكيد مسح هذه الاستثناءات؟ </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="226"/>
        <source>Are you sure you want to reset the settings?</source>
        <translation>هل تريد بالتأكيد إعادة تعيين الإعدادات؟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="227"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="228"/>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="275"/>
        <source>Interface Language</source>
        <translation>لغة الواجهة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="329"/>
        <source>Window Size</source>
        <translation>حجم النافذة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="351"/>
        <source>Max. (1440 x 810)</source>
        <translation>الأقصى (1440 x 810)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="355"/>
        <source>Min. (1080 x 607)</source>
        <translation>الأدنى (1080 x 607)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="376"/>
        <source>Window Size changed</source>
        <translation>تم تغيير حجم النافذة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="481"/>
        <source>Automatic (Recommended)</source>
        <translation>تلقائي (موصى به)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="484"/>
        <source>TUN pair</source>
        <translation>زوج TUN</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="487"/>
        <source>Netfilter</source>
        <translation>Netfilter</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="535"/>
        <source>Select a key</source>
        <translation>اختر مفتاحًا</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="584"/>
        <source>You will have to restart your computer</source>
        <translation>سيتعين عليك إعادة تشغيل الكمبيوتر</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="585"/>
        <source>Functionality unavailable</source>
        <translation>الميزة غير متاحة</translation>
    </message>
</context>
<context>
    <name>DescriptionLeftOnboarding</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/DescriptionLeftOnboarding.qml" line="16"/>
        <source>Get to know</source>
        <translation>تعرّف على</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/DescriptionLeftOnboarding.qml" line="16"/>
        <source>Scanner</source>
        <translation>الماسح</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/DescriptionLeftOnboarding.qml" line="16"/>
        <source>Real-time</source>
        <translation>فوري</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/DescriptionLeftOnboarding.qml" line="16"/>
        <source>Ping check</source>
        <translation>فحص البينغ</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/DescriptionLeftOnboarding.qml" line="32"/>
        <source>Discover the Network Analyzer</source>
        <translation>اكتشف محلل الشبكة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/DescriptionLeftOnboarding.qml" line="104"/>
        <source>Don&apos;t show again</source>
        <translation>عدم الإظهار مرة أخرى</translation>
    </message>
</context>
<context>
    <name>DetailsPopup</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/DetailsPopup.qml" line="38"/>
        <source>What is it?</source>
        <translation>ما هذا؟</translation>
    </message>
</context>
<context>
    <name>DiagnosticServer</name>
    <message>
        <location filename="../ping/diagnostic_server.cpp" line="200"/>
        <source>Cannot resolve %1: %2</source>
        <translation>تعذّر تحليل %1: %2</translation>
    </message>
    <message>
        <location filename="../ping/diagnostic_server.cpp" line="207"/>
        <source>No IP found for %1</source>
        <translation>لم يُعثر على عنوان IP لـ %1</translation>
    </message>
    <message>
        <location filename="../ping/diagnostic_server.cpp" line="229"/>
        <source>Gateway: %1</source>
        <translation>البوابة: %1</translation>
    </message>
    <message>
        <location filename="../ping/diagnostic_server.cpp" line="239"/>
        <source>Cannot find gateway: %1</source>
        <translation>تعذّر العثور على البوابة: %1</translation>
    </message>
    <message>
        <location filename="../ping/diagnostic_server.cpp" line="312"/>
        <source>Spike detected (%1 ms)</source>
        <translation>تم اكتشاف قفزة (%1 ms)</translation>
    </message>
    <message>
        <location filename="../ping/diagnostic_server.cpp" line="335"/>
        <source>Packet loss detected</source>
        <translation>تم اكتشاف فقدان الحزم</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Diagnostics.qml" line="28"/>
        <source>Internet</source>
        <translation>الإنترنت</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Diagnostics.qml" line="34"/>
        <source>Gateway</source>
        <translation>البوابة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Diagnostics.qml" line="40"/>
        <source>Amazon AWS</source>
        <translation>Amazon AWS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Diagnostics.qml" line="72"/>
        <source>Network Analyzer</source>
        <translation>محلل الشبكة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Diagnostics.qml" line="271"/>
        <source>Export result</source>
        <translation>تصدير النتيجة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Diagnostics.qml" line="365"/>
        <source>How it works</source>
        <translation>كيف يعمل</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Diagnostics.qml" line="409"/>
        <source>Scanner</source>
        <translation>الماسح</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Diagnostics.qml" line="409"/>
        <source>Real-time monitoring</source>
        <translation>المراقبة الفورية</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Diagnostics.qml" line="409"/>
        <source>Ping for games</source>
        <translation>البينغ للألعاب</translation>
    </message>
    <message>
        <location filename="../diagnostics/diagnostics.cpp" line="23"/>
        <source>Diagnostics connection error</source>
        <translation>خطأ في اتصال التشخيص</translation>
    </message>
    <message>
        <location filename="../diagnostics/diagnostics.cpp" line="35"/>
        <source>Diagnostics server error</source>
        <translation>خطأ في خادم التشخيص</translation>
    </message>
    <message>
        <location filename="../diagnostics/diagnostics.cpp" line="70"/>
        <source>&quot;%1&quot; is not a port number (1 to 65535)</source>
        <translation>«%1» ليس رقم منفذ (من 1 إلى 65535)</translation>
    </message>
    <message>
        <location filename="../diagnostics/diagnostics.cpp" line="76"/>
        <source>Connecting...</source>
        <translation>جارٍ الاتصال...</translation>
    </message>
    <message>
        <location filename="../diagnostics/diagnostics.cpp" line="77"/>
        <source>Connecting to the diagnostics server...</source>
        <translation>جارٍ الاتصال بخادم التشخيص...</translation>
    </message>
</context>
<context>
    <name>Diagram</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/Diagram/Diagram.qml" line="49"/>
        <source>Destination</source>
        <translation>الوجهة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/Diagram/Diagram.qml" line="51"/>
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
</context>
<context>
    <name>DiagramPage</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/DiagramPage.qml" line="21"/>
        <source>Estimated ping (%1)</source>
        <translation>البينغ المتوقع (%1)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/DiagramPage.qml" line="23"/>
        <source>Estimated ping</source>
        <translation>البينغ المتوقع</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/DiagramPage.qml" line="48"/>
        <source>Diagram updated successfully.</source>
        <translation>تم تحديث المخطط بنجاح.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/DiagramPage.qml" line="50"/>
        <source>Diagram update failed. Try again</source>
        <translation>فشل تحديث المخطط. حاول مرة أخرى</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/DiagramPage.qml" line="80"/>
        <source>Game route diagram</source>
        <translation>مخطط مسار اللعبة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/DiagramPage.qml" line="134"/>
        <source>Refresh diagram</source>
        <translation>تحديث المخطط</translation>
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
        <translation>تلقائي</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/DiagramShape.qml" line="189"/>
        <source>Destination</source>
        <translation>الوجهة</translation>
    </message>
</context>
<context>
    <name>DiagramShapeRelayBox</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/DiagramShapeParts/DiagramShapeRelayBox.qml" line="53"/>
        <source>Quorvel Server</source>
        <translation>خادم Quorvel</translation>
    </message>
</context>
<context>
    <name>DisconnectionWarningLoader</name>
    <message>
        <location filename="../qml/quorvel/content/dialogs/DisconnectionWarningLoader.qml" line="40"/>
        <source>Turn off optimization for [%1]</source>
        <translation>إيقاف التحسين لـ [%1]</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/DisconnectionWarningLoader.qml" line="41"/>
        <source>This connection will be stopped. To optimize it again, you’ll need to turn the toggle back on.</source>
        <translation>سيتم إيقاف هذا الاتصال. لتحسينه مرة أخرى، ستحتاج إلى إعادة تشغيل مفتاح التبديل.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/DisconnectionWarningLoader.qml" line="42"/>
        <source>Do you want to continue?</source>
        <translation>هل تريد المتابعة؟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/DisconnectionWarningLoader.qml" line="43"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/DisconnectionWarningLoader.qml" line="44"/>
        <source>Yes, turn off</source>
        <translation>نعم، أوقفه</translation>
    </message>
</context>
<context>
    <name>DynamicCarousel</name>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/DynamicCarousel.qml" line="174"/>
        <source>Play</source>
        <translation>العب</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/Error.qml" line="40"/>
        <source>An error occurred while loading</source>
        <translation>حدث خطأ أثناء التحميل</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/Error.qml" line="64"/>
        <source>Try again</source>
        <translation>حاول مرة أخرى</translation>
    </message>
</context>
<context>
    <name>Exceptions</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="50"/>
        <source>Add exception</source>
        <translation>إضافة استثناء</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="69"/>
        <source>Choose apps to bypass speed limits</source>
        <translation>اختر التطبيقات التي تتجاوز حدود السرعة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="102"/>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="148"/>
        <source>Add app</source>
        <translation>إضافة تطبيق</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="182"/>
        <source>Programs (*)</source>
        <translation>البرامج (*)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="215"/>
        <source>No exceptions added</source>
        <translation>لم تُضَف أي استثناءات</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="216"/>
        <source>Add apps to bypass speed restrictions. Data will appear.</source>
        <translation>أضف تطبيقات تتجاوز قيود السرعة، وستظهر البيانات هنا.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="217"/>
        <source>Unrestricted downloads? &lt;a href=&quot;#&quot;&gt; Add App &lt;/a&gt;</source>
        <translation>تنزيلات بلا قيود؟ &lt;a href=&quot;#&quot;&gt; إضافة تطبيق &lt;/a&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="241"/>
        <source>Application</source>
        <translation>التطبيق</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="241"/>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="241"/>
        <source>Local</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="391"/>
        <source>Clear Exceptions</source>
        <translation>مسح الاستثناءات</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="392"/>
        <source>Are you sure you want to clear all exceptions?</source>
        <translation>هل تريد بالتأكيد مسح جميع الاستثناءات؟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="393"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="394"/>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
</context>
<context>
    <name>FTUEStartModal</name>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUEStartModal.qml" line="123"/>
        <source>Learn how to set up a game.</source>
        <translation>تعلّم كيفية إعداد لعبة.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUEStartModal.qml" line="142"/>
        <source>This is a route configuration simulation. After completing the tutorial, follow the instructions to set up your game.</source>
        <translation>هذه محاكاة لتهيئة المسار. بعد إكمال الدليل التعليمي، اتبع التعليمات لإعداد لعبتك.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUEStartModal.qml" line="174"/>
        <source>Skip tutorial</source>
        <translation>تخطي الدليل التعليمي</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUEStartModal.qml" line="215"/>
        <source>Start</source>
        <translation>ابدأ</translation>
    </message>
</context>
<context>
    <name>FTUEStepDialog</name>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUEStepDialog.qml" line="186"/>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUEStepDialog.qml" line="240"/>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUEStepDialog.qml" line="266"/>
        <source>Conclude</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUEStepDialog.qml" line="279"/>
        <source>Skip</source>
        <translation>تخطي</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUEStepDialog.qml" line="284"/>
        <source>Continue later</source>
        <translation>المتابعة لاحقًا</translation>
    </message>
</context>
<context>
    <name>FTUESteps</name>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="13"/>
        <source>Manage your optimized connections</source>
        <translation>إدارة اتصالاتك المحسّنة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="14"/>
        <source>Quickly access the connection settings for each optimized game. Add or remove applications, and enable or disable optimizations.</source>
        <translation>وصول سريع إلى إعدادات الاتصال لكل لعبة محسّنة. أضف التطبيقات أو أزلها، وفعّل التحسينات أو عطّلها.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="21"/>
        <source>Choose the game or app to optimize</source>
        <translation>اختر اللعبة أو التطبيق المراد تحسينه</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="22"/>
        <source>When you click to add a connection, you will be redirected to our library. Use the search or filters to quickly find the application you want to optimize.</source>
        <translation>عند النقر لإضافة اتصال، ستنتقل إلى مكتبتنا. استخدم البحث أو عوامل التصفية للعثور بسرعة على التطبيق الذي تريد تحسينه.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="28"/>
        <source>Select a region or server</source>
        <translation>اختر منطقة أو خادمًا</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="29"/>
        <source>This rule defines the Quorvel routes used between you and the game server. Choose between automatic mode (recommended) or manual mode.</source>
        <translation>تحدد هذه القاعدة مسارات Quorvel المستخدمة بينك وبين خادم اللعبة. اختر بين الوضع التلقائي (موصى به) والوضع اليدوي.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="35"/>
        <source>Select a route</source>
        <translation>اختر مسارًا</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="36"/>
        <source>In automatic mode, simply select your region, and we&apos;ll find the best server for you. In manual mode, first choose a region, then select a server. To help you decide, the ping for each server is displayed.</source>
        <translation>في الوضع التلقائي، ما عليك سوى اختيار منطقتك وسنجد لك أفضل خادم. في الوضع اليدوي، اختر منطقة أولًا ثم خادمًا. ولمساعدتك على القرار، يُعرض البينغ لكل خادم.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="43"/>
        <source>What are advanced settings?</source>
        <translation>ما الإعدادات المتقدمة؟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="44"/>
        <source>Recommended for users with network expertise, these options allow you to customize your connection by adjusting route prioritization by country, enabling IPv6 support, and configuring protocols. Otherwise, the default settings ensure optimal performance.</source>
        <translation>يُنصح بها للمستخدمين ذوي الخبرة في الشبكات، إذ تتيح لك هذه الخيارات تخصيص اتصالك عبر ترتيب أولوية المسارات حسب البلد، وتفعيل دعم IPv6، وتهيئة البروتوكولات. وإلا فإن الإعدادات الافتراضية تضمن الأداء الأمثل.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="51"/>
        <source>Update Quorvel routes if needed</source>
        <translation>حدّث مسارات Quorvel عند الحاجة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="52"/>
        <source>Here, you can update all routes again. The same analysis and loading process performed after login will be repeated.</source>
        <translation>يمكنك هنا تحديث جميع المسارات مجددًا. ستتكرر عملية التحليل والتحميل نفسها التي تُجرى بعد تسجيل الدخول.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="59"/>
        <source>Ready to optimize</source>
        <translation>جاهز للتحسين</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="60"/>
        <source>After selecting the application and route, click &quot;Apply Routes&quot; to optimize your connection. Now, just start your game and enjoy!</source>
        <translation>بعد اختيار التطبيق والمسار، انقر على «تطبيق المسارات» لتحسين اتصالك. والآن ما عليك سوى تشغيل لعبتك والاستمتاع!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="67"/>
        <source>If you want to stop optimization</source>
        <translation>إذا أردت إيقاف التحسين</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="68"/>
        <source>You can disable the connection anytime using this button or the connection card in Home and Connections. When disabled, your connection to the game servers will revert to your internet provider’s default settings.</source>
        <translation>يمكنك تعطيل الاتصال في أي وقت باستخدام هذا الزر أو بطاقة الاتصال في «الرئيسية» و«الاتصالات». عند التعطيل، سيعود اتصالك بخوادم اللعبة إلى الإعدادات الافتراضية لمزوّد الإنترنت.</translation>
    </message>
</context>
<context>
    <name>FTUETooltip</name>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUETooltip.qml" line="189"/>
        <source>Learn how to configure a route</source>
        <translation>تعلّم كيفية تهيئة مسار</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUETooltip.qml" line="198"/>
        <source>Start step by step</source>
        <translation>ابدأ خطوة بخطوة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUETooltip.qml" line="228"/>
        <source>You haven&apos;t finished the tutorial yet</source>
        <translation>لم تُكمل الدليل التعليمي بعد</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUETooltip.qml" line="292"/>
        <source>Continue tutorial</source>
        <translation>متابعة الدليل التعليمي</translation>
    </message>
</context>
<context>
    <name>FpsBoostController</name>
    <message>
        <location filename="../pcboost/fps_boost_controller.cpp" line="654"/>
        <source>Energy Efficient Ethernet (EEE) reduce power consumption during periods of low data activity, but leads to performance impact. But to disable EEE now, network adapters must be restarted and Internet-connections must be interrupted.</source>
        <translation>تقلل ميزة Energy Efficient Ethernet (EEE) استهلاك الطاقة خلال فترات انخفاض نشاط البيانات، لكنها تؤثر في الأداء. ولتعطيل EEE الآن، يجب إعادة تشغيل محولات الشبكة وقطع اتصالات الإنترنت.</translation>
    </message>
    <message>
        <location filename="../pcboost/fps_boost_controller.cpp" line="660"/>
        <source>Disable EEE and restart network adapters now?</source>
        <translation>هل تريد تعطيل EEE وإعادة تشغيل محولات الشبكة الآن؟</translation>
    </message>
</context>
<context>
    <name>GamePage</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="29"/>
        <source>Choose a region or server</source>
        <translation>اختر منطقة أو خادمًا</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="66"/>
        <source>Settings reset successfully.</source>
        <translation>تمت إعادة تعيين الإعدادات بنجاح.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="79"/>
        <source>Overlay enabled!</source>
        <translation>تم تفعيل التراكب!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="79"/>
        <source>Open the game and view the data.</source>
        <translation>افتح اللعبة لعرض البيانات.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="121"/>
        <source>Routes could not be disabled.</source>
        <translation>تعذّر تعطيل المسارات.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="125"/>
        <source>Routes disabled successfully.</source>
        <translation>تم تعطيل المسارات بنجاح.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="177"/>
        <source>Reset settings</source>
        <translation>إعادة تعيين الإعدادات</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="230"/>
        <source>Apply routes</source>
        <translation>تطبيق المسارات</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="298"/>
        <source>Choose a region or server first.</source>
        <translation>اختر منطقة أو خادمًا أولًا.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="317"/>
        <source>Activate in-game overlay</source>
        <translation>تفعيل التراكب داخل اللعبة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="318"/>
        <source>To enable this feature, we will need to change some settings for you.</source>
        <translation>لتفعيل هذه الميزة، سنحتاج إلى تغيير بعض الإعدادات نيابةً عنك.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="319"/>
        <source>This can include:&lt;br&gt; • Turning on &quot;Hardware data monitoring&quot; in &lt;i&gt;General Settings&lt;/i&gt;; and/or&lt;br&gt; • Turn off the &quot;Turn off Windows Performance Counters&quot; setting in &lt;i&gt;System Tweaks&lt;/i&gt;.&lt;br&gt;&lt;br&gt; Otherwise the overlay won&apos;t work.</source>
        <translation>قد يشمل ذلك:&lt;br&gt; • تشغيل «مراقبة بيانات العتاد» في &lt;i&gt;الإعدادات العامة&lt;/i&gt;؛ و/أو&lt;br&gt; • إيقاف إعداد «إيقاف عدادات أداء Windows» في &lt;i&gt;تعديلات النظام&lt;/i&gt;.&lt;br&gt;&lt;br&gt; وإلا فلن يعمل التراكب.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="320"/>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="360"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="321"/>
        <source>Restart PC to apply changes</source>
        <translation>أعد تشغيل الكمبيوتر لتطبيق التغييرات</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="322"/>
        <source>Apply changes</source>
        <translation>تطبيق التغييرات</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="357"/>
        <source>Reset app settings</source>
        <translation>إعادة تعيين إعدادات التطبيق</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="358"/>
        <source>This will reset the route settings for this application, clearing any applied routes and advanced configurations.</source>
        <translation>سيؤدي هذا إلى إعادة تعيين إعدادات المسارات لهذا التطبيق، ومسح أي مسارات مطبقة وتهيئات متقدمة.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="359"/>
        <source>Do you want to continue? </source>
        <translation>هل تريد المتابعة؟ </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="361"/>
        <source>Yes, reset</source>
        <translation>نعم، أعد التعيين</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="439"/>
        <source>Successfully optimized routes.</source>
        <translation>تم تحسين المسارات بنجاح.</translation>
    </message>
</context>
<context>
    <name>GamePageBody</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageBody.qml" line="64"/>
        <source>Server unavailable</source>
        <translation>الخادم غير متاح</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageBody.qml" line="65"/>
        <source>Looks like this selected server is taking a break.</source>
        <translation>يبدو أن الخادم المحدد يأخذ استراحة.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageBody.qml" line="66"/>
        <source>Pick another one to keep gaming smooth. &lt;a href=&quot;#&quot;&gt;Change server&lt;/a&gt;</source>
        <translation>اختر خادمًا آخر لتستمر تجربة اللعب بسلاسة. &lt;a href=&quot;#&quot;&gt;تغيير الخادم&lt;/a&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageBody.qml" line="78"/>
        <source>No game route yet</source>
        <translation>لا يوجد مسار للعبة بعد</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageBody.qml" line="79"/>
        <source>Select route to improve gameplay. Diagram will appear.</source>
        <translation>اختر مسارًا لتحسين تجربة اللعب، وسيظهر المخطط هنا.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageBody.qml" line="80"/>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt;Tutorial&lt;/a&gt;</source>
        <translation>تحتاج إلى مساعدة؟ &lt;a href=&quot;#&quot;&gt;الدليل التعليمي&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>GamePageController</name>
    <message>
        <location filename="../controllers/game_page_regions.cpp" line="24"/>
        <source>All regions</source>
        <translation>كل المناطق</translation>
    </message>
    <message>
        <location filename="../controllers/game_page_regions.cpp" line="25"/>
        <source>Africa</source>
        <translation>أفريقيا</translation>
    </message>
    <message>
        <location filename="../controllers/game_page_regions.cpp" line="26"/>
        <source>Asia</source>
        <translation>آسيا</translation>
    </message>
    <message>
        <location filename="../controllers/game_page_regions.cpp" line="27"/>
        <source>North America</source>
        <translation>أمريكا الشمالية</translation>
    </message>
    <message>
        <location filename="../controllers/game_page_regions.cpp" line="28"/>
        <source>South America</source>
        <translation>أمريكا الجنوبية</translation>
    </message>
    <message>
        <location filename="../controllers/game_page_regions.cpp" line="29"/>
        <source>Europe</source>
        <translation>أوروبا</translation>
    </message>
    <message>
        <location filename="../controllers/game_page_regions.cpp" line="30"/>
        <source>Oceania</source>
        <translation>أوقيانوسيا</translation>
    </message>
</context>
<context>
    <name>GamePageNetworkInterfacesModel</name>
    <message>
        <location filename="../models/game_page_network_interfaces_model.cpp" line="34"/>
        <source>All</source>
        <translation>الكل</translation>
    </message>
</context>
<context>
    <name>GamePageRouteBar</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageRouteBar.qml" line="99"/>
        <source>Community</source>
        <translation>المجتمع</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageRouteBar.qml" line="99"/>
        <source>Automatic</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageRouteBar.qml" line="129"/>
        <source>Choose another server</source>
        <translation>اختيار خادم آخر</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageRouteBar.qml" line="158"/>
        <source>Redirect login</source>
        <translation>إعادة توجيه تسجيل الدخول</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageRouteBar.qml" line="215"/>
        <source>Re-optimize</source>
        <translation>إعادة التحسين</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageRouteBar.qml" line="282"/>
        <source>Advanced settings</source>
        <translation>الإعدادات المتقدمة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageRouteBar.qml" line="297"/>
        <source>Re-optimize all routes</source>
        <translation>إعادة تحسين كل المسارات</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageRouteBar.qml" line="298"/>
        <source>Do you really want to optimize all routes again? This action may take a few seconds.</source>
        <translation>هل تريد حقًا إعادة تحسين كل المسارات؟ قد يستغرق ذلك بضع ثوانٍ.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageRouteBar.qml" line="299"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageRouteBar.qml" line="300"/>
        <source>Yes, re-optimize</source>
        <translation>نعم، أعد التحسين</translation>
    </message>
</context>
<context>
    <name>GamePageStatusLine</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageStatusLine.qml" line="26"/>
        <source>Server</source>
        <translation>الخادم</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageStatusLine.qml" line="49"/>
        <source>Choose the continent or region closest to the game server for best performance.</source>
        <translation>اختر القارة أو المنطقة الأقرب إلى خادم اللعبة للحصول على أفضل أداء.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageStatusLine.qml" line="78"/>
        <source>Overlay</source>
        <translation>التراكب</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageStatusLine.qml" line="101"/>
        <source>Beta</source>
        <translation>تجريبي</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageStatusLine.qml" line="128"/>
        <source>Show connection and hardware performance data</source>
        <translation>عرض بيانات الاتصال وأداء العتاد</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageStatusLine.qml" line="129"/>
        <source>Activate the Game overlay to display real-time ping and hardware performance stats directly on your screen while gaming. Keep track of your connection speed and system usage without leaving the game.</source>
        <translation>فعّل تراكب اللعبة لعرض البينغ وإحصاءات أداء العتاد مباشرة على شاشتك أثناء اللعب. تابع سرعة اتصالك واستخدام النظام دون مغادرة اللعبة.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageStatusLine.qml" line="180"/>
        <source>Paused</source>
        <translation>متوقف مؤقتًا</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageStatusLine.qml" line="237"/>
        <source>Disables the optimization setting. May cause disconnection.</source>
        <translation>يعطّل إعداد التحسين. قد يسبب انقطاع الاتصال.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageStatusLine.qml" line="238"/>
        <source>Server unavailable</source>
        <translation>الخادم غير متاح</translation>
    </message>
</context>
<context>
    <name>GameTile</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/GameTile.qml" line="216"/>
        <source>Disable %1</source>
        <translation>تعطيل %1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/GameTile.qml" line="244"/>
        <source>Configure</source>
        <translation>تهيئة</translation>
    </message>
</context>
<context>
    <name>GamesLibrary</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/GamesLibrary.qml" line="26"/>
        <source>Library</source>
        <translation>المكتبة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/GamesLibrary.qml" line="58"/>
        <source>Request game</source>
        <translation>طلب لعبة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/GamesLibrary.qml" line="138"/>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/GamesLibrary.qml" line="195"/>
        <source>No results</source>
        <translation>لا توجد نتائج</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/GamesLibrary.qml" line="197"/>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>لم نتمكن من العثور على «%1».</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/GamesLibrary.qml" line="199"/>
        <source>Did not find what you wanted? &lt;a href=&quot;#&quot;&gt; Request Game &lt;/a&gt;</source>
        <translation>لم تجد ما تبحث عنه؟ &lt;a href=&quot;#&quot;&gt; طلب لعبة &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>GamesRepeaterComponent</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="97"/>
        <source>Library</source>
        <translation>المكتبة</translation>
    </message>
    <message numerus="yes">
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="109"/>
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n نتيجة</numerusform>
            <numerusform>%n نتيجة</numerusform>
            <numerusform>%n نتيجتان</numerusform>
            <numerusform>%n نتائج</numerusform>
            <numerusform>%n نتيجة</numerusform>
            <numerusform>%n نتيجة</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="151"/>
        <source>Search for a game</source>
        <translation>ابحث عن لعبة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="322"/>
        <source>No results</source>
        <translation>لا توجد نتائج</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="323"/>
        <source>We could not find &quot;%1&quot;. The game may not be available for ping measurement right now.</source>
        <translation>لم نتمكن من العثور على «%1». قد لا تكون اللعبة متاحة لقياس البينغ حاليًا.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="333"/>
        <source>Nothing in this category</source>
        <translation>لا شيء في هذه الفئة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="334"/>
        <source>No program of the category &quot;%1&quot; can have its ping measured yet. Choose another category.</source>
        <translation>لا يمكن بعد قياس البينغ لأي برنامج من الفئة &quot;%1&quot;. اختر فئة أخرى.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="345"/>
        <source>Ping measurement unavailable</source>
        <translation>قياس البينغ غير متاح</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="346"/>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>قد تكون مشكلة في الخادم أو خطأ مؤقتًا. يُرجى المحاولة لاحقًا.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="396"/>
        <source>All programs</source>
        <translation>كل البرامج</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="399"/>
        <source>Games</source>
        <translation>الألعاب</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="402"/>
        <source>Browser</source>
        <translation>المتصفح</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="405"/>
        <source>Voice</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="408"/>
        <source>Launcher</source>
        <translation>المشغّل</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="411"/>
        <source>Streaming</source>
        <translation>البث</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="414"/>
        <source>Emulator</source>
        <translation>المحاكي</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="59"/>
        <source>Settings reset!</source>
        <translation>تمت إعادة تعيين الإعدادات!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="59"/>
        <source>All settings have been reset to default.</source>
        <translation>تمت إعادة تعيين جميع الإعدادات إلى الوضع الافتراضي.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="71"/>
        <source>[Use dual routes] enabled!</source>
        <translation>تم تفعيل [استخدام مسارين]!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="71"/>
        <source>[Use dual routes] disabled!</source>
        <translation>تم تعطيل [استخدام مسارين]!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="72"/>
        <source>Configuration successfully enabled.</source>
        <translation>تم تفعيل الإعداد بنجاح.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="73"/>
        <source>Configuration successfully disabled.</source>
        <translation>تم تعطيل الإعداد بنجاح.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="82"/>
        <source>Language not available</source>
        <translation>اللغة غير متاحة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="87"/>
        <source>Language changed</source>
        <translation>تم تغيير اللغة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="112"/>
        <source>Restart required</source>
        <translation>إعادة التشغيل مطلوبة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="112"/>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="250"/>
        <source>Restart</source>
        <translation>إعادة التشغيل</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="117"/>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="256"/>
        <source>Something went wrong!</source>
        <translation>حدث خطأ ما!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="152"/>
        <source>Reset in progress...</source>
        <translation>جارٍ إعادة التعيين...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="181"/>
        <source>General Settings</source>
        <translation>الإعدادات العامة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="237"/>
        <source>Installation successful!</source>
        <translation>تم التثبيت بنجاح!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="250"/>
        <source>Restart your PC to apply the changes</source>
        <translation>أعد تشغيل الكمبيوتر لتطبيق التغييرات</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="270"/>
        <source>Apply shortcut to restart all connections</source>
        <translation>تعيين اختصار لإعادة تشغيل كل الاتصالات</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="271"/>
        <source>Are you sure you want to create a shortcut to quickly restart all Quorvel connections?</source>
        <translation>هل تريد بالتأكيد إنشاء اختصار لإعادة تشغيل كل اتصالات Quorvel بسرعة؟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="272"/>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="309"/>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="333"/>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="407"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="273"/>
        <source>Yes, apply</source>
        <translation>نعم، طبّق</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="288"/>
        <source>Shortcut applied!</source>
        <translation>تم تعيين الاختصار!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="289"/>
        <source>A shortcut has been created to restart all Quorvel connections.</source>
        <translation>تم إنشاء اختصار لإعادة تشغيل كل اتصالات Quorvel.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="113"/>
        <source>After restarting, the TUN pair will be used.</source>
        <translation>بعد إعادة التشغيل، سيُستخدم زوج TUN.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="118"/>
        <source>Unable to set up the TUN pair. Check “tun-pair.conf” in Quorvel’s data folder or contact support.</source>
        <translation>تعذّر إعداد زوج TUN. تحقق من “tun-pair.conf” في مجلد بيانات Quorvel أو تواصل مع الدعم.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="153"/>
        <source>We&apos;ll notify you once your network settings have been reset.</source>
        <translation>سنُعلمك عند الانتهاء من إعادة تعيين إعدادات الشبكة.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="238"/>
        <source>You need to restart your PC to use the TUN pair.</source>
        <translation>يجب إعادة تشغيل الكمبيوتر لاستخدام زوج TUN.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="251"/>
        <source>After restarting, the reset of your network settings will be fully applied.</source>
        <translation>بعد إعادة التشغيل، ستُطبَّق إعادة تعيين إعدادات الشبكة بالكامل.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="257"/>
        <source>Unable to reset your network settings. Please try again or contact support.</source>
        <translation>تعذّرت إعادة تعيين إعدادات الشبكة. يُرجى المحاولة مرة أخرى أو التواصل مع الدعم.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="306"/>
        <source>The TUN pair is not set up</source>
        <translation>زوج TUN غير مُعدّ</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="307"/>
        <source>The TUN pair needs two TUN devices named in “tun-pair.conf” in Quorvel’s data folder,
and it does not support Multi Internet.
We recommend Netfilter; use the TUN pair only if Netfilter does not work here.</source>
        <translation>يحتاج زوج TUN إلى جهازي TUN مذكورين في “tun-pair.conf” في مجلد بيانات Quorvel،
ولا يدعم الإنترنت المتعدد.
ننصح باستخدام Netfilter؛ استخدم زوج TUN فقط إذا لم يعمل Netfilter هنا.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="308"/>
        <source>Do you want to set up the TUN pair now?</source>
        <translation>هل تريد إعداد زوج TUN الآن؟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="310"/>
        <source>Setting up the TUN pair</source>
        <translation>جارٍ إعداد زوج TUN</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="310"/>
        <source>Set up the TUN pair</source>
        <translation>إعداد زوج TUN</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="331"/>
        <source>Your internet connection will be temporarily restarted to apply these changes. </source>
        <translation>ستتم إعادة تشغيل اتصالك بالإنترنت مؤقتًا لتطبيق هذه التغييرات. </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="332"/>
        <source>Do you want to continue?</source>
        <translation>هل تريد المتابعة؟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="334"/>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="408"/>
        <source>Yes, reset</source>
        <translation>نعم، أعد التعيين</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="370"/>
        <source>Reset to default</source>
        <translation>استعادة الافتراضي</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="405"/>
        <source>Reset all settings to default</source>
        <translation>إعادة تعيين كل الإعدادات إلى الافتراضي</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="406"/>
        <source>Are you sure you want to reset all settings to default?</source>
        <translation>هل تريد بالتأكيد إعادة تعيين كل الإعدادات إلى الافتراضي؟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="447"/>
        <source>Preferences</source>
        <translation>التفضيلات</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="516"/>
        <source>Max. (1440 x 810)</source>
        <translation>الأقصى (1440 x 810)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="520"/>
        <source>Min. (1080 x 607)</source>
        <translation>الأدنى (1080 x 607)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="530"/>
        <source>Window Size changed</source>
        <translation>تم تغيير حجم النافذة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="554"/>
        <source>Application behavior</source>
        <translation>سلوك التطبيق</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="560"/>
        <source>Launch on Windows startup</source>
        <translation>التشغيل مع بدء Windows</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="560"/>
        <source>Launch at login</source>
        <translation>التشغيل عند تسجيل الدخول</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="561"/>
        <source>Quorvel starts automatically when you boot up
your PC.</source>
        <translation>يبدأ Quorvel تلقائيًا عند تشغيل
الكمبيوتر.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="569"/>
        <source>Minimize to tray on close</source>
        <translation>التصغير إلى علبة النظام عند الإغلاق</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="572"/>
        <source>Closing the window keeps Quorvel running
in the background.</source>
        <translation>إغلاق النافذة يُبقي Quorvel قيد التشغيل
في الخلفية.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="573"/>
        <source>This desktop has no system tray:
closing the window quits Quorvel.</source>
        <translation>لا يحتوي سطح المكتب هذا على علبة النظام:
إغلاق النافذة ينهي Quorvel.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="584"/>
        <source>Optimization options</source>
        <translation>خيارات التحسين</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="588"/>
        <source>Real-time optimization</source>
        <translation>التحسين الفوري</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="589"/>
        <source>Monitors your network in real time and automatically
switches routes when a better path is detected.</source>
        <translation>يراقب شبكتك في الوقت الفعلي ويبدّل المسارات تلقائيًا
عند اكتشاف مسار أفضل.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="598"/>
        <source>Smart optimization</source>
        <translation>التحسين الذكي</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="599"/>
        <source>Ignores routes with low performance potential, focusing
only on those that can truly improve your connection.
This makes optimization faster and more efficient.</source>
        <translation>يتجاهل المسارات ذات الإمكانات المنخفضة، ويركّز
فقط على تلك التي يمكنها تحسين اتصالك فعلًا.
يجعل ذلك التحسين أسرع وأكثر كفاءة.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="608"/>
        <source>Use dual routes</source>
        <translation>استخدام مسارين</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="609"/>
        <source>Your connection gains an extra bridge along the way,
allowing you to reach your destination faster and reduce
ping, but this additional hop may increase the chance
of packet loss.</source>
        <translation>يحصل اتصالك على عقدة وسيطة إضافية في الطريق،
ما يتيح لك الوصول إلى وجهتك أسرع وخفض
البينغ، لكن هذه القفزة الإضافية قد تزيد احتمال
فقدان الحزم.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="631"/>
        <source>Optimization accuracy level</source>
        <translation>مستوى دقة التحسين</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="645"/>
        <source>Higher precision optimization checks more paths
to lock in the best route but can take a bit longer.</source>
        <translation>يفحص التحسين الأعلى دقة مسارات أكثر
لتثبيت أفضل مسار، لكنه قد يستغرق وقتًا أطول قليلًا.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="660"/>
        <source>Low</source>
        <translation>منخفض</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="663"/>
        <source>Medium</source>
        <translation>متوسط</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="666"/>
        <source>High</source>
        <translation>مرتفع</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="669"/>
        <source>[Optimization accuracy level] set as [%1]</source>
        <translation>تم ضبط [مستوى دقة التحسين] على [%1]</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="671"/>
        <source>Configuration successfully changed.</source>
        <translation>تم تغيير الإعداد بنجاح.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="689"/>
        <source>Route analysis protocol</source>
        <translation>بروتوكول تحليل المسارات</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="708"/>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="769"/>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="1006"/>
        <source>Automatic</source>
        <translation>تلقائي</translation>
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
        <translation>إصدار IP لتحليل المسارات</translation>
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
        <translation>الإشعارات</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="796"/>
        <source>Receive an alert when a connection starts</source>
        <translation>تلقّي تنبيه عند بدء اتصال</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="797"/>
        <source>Get notified when an Quorvel connection starts.</source>
        <translation>احصل على إشعار عند بدء اتصال Quorvel.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="805"/>
        <source>Receive server unavailable alerts</source>
        <translation>تلقّي تنبيهات عدم توفر الخادم</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="806"/>
        <source>Get notified if your server goes down.</source>
        <translation>احصل على إشعار إذا توقف خادمك.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="818"/>
        <source>Advanced options</source>
        <translation>خيارات متقدمة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="855"/>
        <source>Hardware data monitoring</source>
        <translation>مراقبة بيانات العتاد</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="869"/>
        <source>Show the PC performance on the home page
(CPU, GPU, RAM).</source>
        <translation>عرض أداء الكمبيوتر في الصفحة الرئيسية
(CPU، GPU، RAM).</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="908"/>
        <source>Shortcut to restart all connections</source>
        <translation>اختصار لإعادة تشغيل كل الاتصالات</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="922"/>
        <source>When you press the shortcut, the connection
will quickly restart.</source>
        <translation>عند الضغط على الاختصار، سيُعاد تشغيل
الاتصال بسرعة.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="942"/>
        <source>Select a key</source>
        <translation>اختر مفتاحًا</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="974"/>
        <source>Redirection method</source>
        <translation>طريقة إعادة التوجيه</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="988"/>
        <source>Defines how Quorvel redirects and optimizes your
network data.

Automatic: Quorvel chooses the most suitable method.

Netfilter: the kernel&apos;s own filter, compatible with all features.

TUN pair: two TUN devices named in “tun-pair.conf”, for systems
without Netfilter&apos;s queues. It does not support Multi Internet.</source>
        <translation>يحدد كيف يعيد Quorvel توجيه بيانات الشبكة
ويحسّنها.

تلقائي: يختار Quorvel الطريقة الأنسب.

Netfilter: مرشِّح النواة نفسها، متوافق مع جميع الميزات.

زوج TUN: جهازا TUN مذكوران في “tun-pair.conf”، للأنظمة
التي لا تتوفر فيها طوابير Netfilter. لا يدعم الإنترنت المتعدد.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="1009"/>
        <source>TUN pair</source>
        <translation>زوج TUN</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="1013"/>
        <source>Netfilter</source>
        <translation>Netfilter</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="1064"/>
        <source>Network settings</source>
        <translation>إعدادات الشبكة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="1078"/>
        <source>Resets your system&apos;s network settings
to default.</source>
        <translation>يعيد تعيين إعدادات الشبكة في نظامك
إلى الوضع الافتراضي.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="330"/>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="1092"/>
        <source>Reset network settings</source>
        <translation>إعادة تعيين إعدادات الشبكة</translation>
    </message>
</context>
<context>
    <name>GlobalHotKey</name>
    <message>
        <location filename="../app/global_hot_key.cpp" line="56"/>
        <source>Failed to rebind to hot key {%1, %2}, GLE=%3</source>
        <translation>تعذّرت إعادة ربط مفتاح الاختصار {%1, %2}، GLE=%3</translation>
    </message>
    <message>
        <location filename="../app/global_hot_key.cpp" line="62"/>
        <source>HotKey error</source>
        <translation>خطأ في مفتاح الاختصار</translation>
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
        <translation>الاستخدام</translation>
    </message>
</context>
<context>
    <name>HealthCard</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/HealthCard.qml" line="29"/>
        <source>Connection health</source>
        <translation>سلامة الاتصال</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/HealthCard.qml" line="47"/>
        <source>Connection health status</source>
        <translation>حالة سلامة الاتصال</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/HealthCard.qml" line="48"/>
        <source>1. Stable – Good connection with minor variations
2. Unstable – Noticeable fluctuations, may affect gameplay
</source>
        <translation>1. مستقر – اتصال جيد مع تغيّرات طفيفة
2. غير مستقر – تقلبات ملحوظة قد تؤثر في اللعب
</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/HealthCard.qml" line="71"/>
        <source>Unstable</source>
        <translation>غير مستقر</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/HealthCard.qml" line="71"/>
        <source>Stable</source>
        <translation>مستقر</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <location filename="../qml/quorvel/content/views/Help/Help.qml" line="54"/>
        <source>Help Center</source>
        <translation>مركز المساعدة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Help/Help.qml" line="65"/>
        <source>Need help? Get support through the channels below.</source>
        <translation>تحتاج إلى مساعدة؟ احصل على الدعم عبر القنوات أدناه.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Help/Help.qml" line="86"/>
        <source>FAQ</source>
        <translation>الأسئلة الشائعة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Help/Help.qml" line="87"/>
        <source>Common questions</source>
        <translation>أسئلة متكررة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Help/Help.qml" line="98"/>
        <source>Chat</source>
        <translation>الدردشة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Help/Help.qml" line="99"/>
        <source>Talk to support</source>
        <translation>تحدث إلى الدعم</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Help/Help.qml" line="110"/>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Help/Help.qml" line="111"/>
        <source>Join the community</source>
        <translation>انضم إلى المجتمع</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Help/Help.qml" line="131"/>
        <source>Disconnected?</source>
        <translation>انقطع الاتصال؟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Help/Help.qml" line="141"/>
        <source>Scan with another device to get help.</source>
        <translation>امسح الرمز بجهاز آخر للحصول على المساعدة.</translation>
    </message>
</context>
<context>
    <name>HelpCenter</name>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/HelpCenter.qml" line="21"/>
        <source>Tutorials</source>
        <translation>الأدلة التعليمية</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/HelpCenter.qml" line="22"/>
        <source>Discover tutorials to enhance your gaming experience.</source>
        <translation>اكتشف أدلة تعليمية تعزز تجربة اللعب لديك.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/HelpCenter.qml" line="26"/>
        <source>Support</source>
        <translation>الدعم</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/HelpCenter.qml" line="27"/>
        <source>Get the assistance you need from our dedicated support team.</source>
        <translation>احصل على المساعدة التي تحتاجها من فريق الدعم المخصص لدينا.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/HelpCenter.qml" line="32"/>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/HelpCenter.qml" line="33"/>
        <source>Join our Discord server for real-time support and assistance from our gaming community.</source>
        <translation>انضم إلى خادم Discord الخاص بنا للحصول على دعم فوري ومساعدة من مجتمع اللاعبين لدينا.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/HelpCenter.qml" line="58"/>
        <source>Help Center</source>
        <translation>مركز المساعدة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/HelpCenter.qml" line="154"/>
        <source>Go to</source>
        <translation>انتقال</translation>
    </message>
</context>
<context>
    <name>HistoryPopup</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/HistoryPopup.qml" line="59"/>
        <source>History</source>
        <translation>السجل</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/HistoryPopup.qml" line="67"/>
        <source>Past ping results</source>
        <translation>نتائج البينغ السابقة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/HistoryPopup.qml" line="158"/>
        <source>Last result </source>
        <translation>آخر نتيجة </translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/HomePage.qml" line="110"/>
        <source>Hardware Information</source>
        <translation>معلومات العتاد</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/HomePage.qml" line="118"/>
        <source>Go to General Settings</source>
        <translation>الانتقال إلى الإعدادات العامة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/HomePage.qml" line="234"/>
        <source>Latest added apps</source>
        <translation>أحدث التطبيقات المضافة</translation>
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
        <translation>الإنترنت المتعدد غير مدعوم مع زوج TUN</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InitialStatePanel.qml" line="117"/>
        <source>Identifying connections</source>
        <translation>جارٍ تحديد الاتصالات</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InitialStatePanel.qml" line="117"/>
        <source>Click to turn on Multi Internet</source>
        <translation>انقر لتشغيل الإنترنت المتعدد</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InitialStatePanel.qml" line="130"/>
        <source>This will only take a few seconds... </source>
        <translation>لن يستغرق الأمر سوى بضع ثوانٍ... </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InitialStatePanel.qml" line="131"/>
        <source>Use simultaneous connections. Ideal for users with more than one provider.</source>
        <translation>استخدم اتصالات متزامنة. مثالي للمستخدمين الذين لديهم أكثر من مزوّد خدمة.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InitialStatePanel.qml" line="146"/>
        <source>Switch to Netfilter in &lt;a href=&quot;settings&quot;&gt;Redirection method&lt;/a&gt; in General Settings to use Multi Internet.</source>
        <translation>انتقل إلى Netfilter في &lt;a href=&quot;settings&quot;&gt;طريقة إعادة التوجيه&lt;/a&gt; ضمن الإعدادات العامة لاستخدام الإنترنت المتعدد.</translation>
    </message>
</context>
<context>
    <name>InterfaceDetailRows</name>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfaceDetailRows.qml" line="27"/>
        <source>Provider:</source>
        <translation>المزوّد:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfaceDetailRows.qml" line="41"/>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfaceDetailRows.qml" line="55"/>
        <source>Supports only IPv6</source>
        <translation>يدعم IPv6 فقط</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfaceDetailRows.qml" line="50"/>
        <source>Interface IPv4:</source>
        <translation>‏IPv4 الواجهة:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfaceDetailRows.qml" line="60"/>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfaceDetailRows.qml" line="76"/>
        <source>Public IPv4:</source>
        <translation>‏IPv4 العام:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfaceDetailRows.qml" line="84"/>
        <source>Public IPv6:</source>
        <translation>‏IPv6 العام:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfaceDetailRows.qml" line="89"/>
        <source>Supports only IPv4</source>
        <translation>يدعم IPv4 فقط</translation>
    </message>
</context>
<context>
    <name>InterfacePriorityRow</name>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfacePriorityRow.qml" line="77"/>
        <source>Select</source>
        <translation>اختر</translation>
    </message>
</context>
<context>
    <name>InterfacesPopup</name>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfacesPopup.qml" line="66"/>
        <source>Network priority set!</source>
        <translation>تم تعيين أولوية الشبكة!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfacesPopup.qml" line="67"/>
        <source>Your connections have been prioritized as selected. Multi Internet is active.</source>
        <translation>تم ترتيب أولوية اتصالاتك حسب اختيارك. الإنترنت المتعدد نشط.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfacesPopup.qml" line="73"/>
        <source>Failed to set network priority!</source>
        <translation>تعذّر تعيين أولوية الشبكة!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfacesPopup.qml" line="74"/>
        <source>Please check your configuration and try again.</source>
        <translation>يُرجى التحقق من الإعدادات والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfacesPopup.qml" line="144"/>
        <source>Set network priority order</source>
        <translation>تعيين ترتيب أولوية الشبكات</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfacesPopup.qml" line="227"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfacesPopup.qml" line="265"/>
        <source>Save changes</source>
        <translation>حفظ التغييرات</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfacesPopup.qml" line="285"/>
        <source>Select a priority for each network.</source>
        <translation>اختر أولوية لكل شبكة.</translation>
    </message>
</context>
<context>
    <name>LastSessionData</name>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/LastSessionData.qml" line="29"/>
        <source>Last session data</source>
        <translation>بيانات آخر جلسة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/LastSessionData.qml" line="124"/>
        <source>Rate connection</source>
        <translation>تقييم الاتصال</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/LastSessionData.qml" line="180"/>
        <source>Duration</source>
        <translation>المدة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/LastSessionData.qml" line="236"/>
        <source>Lower ping</source>
        <translation>أدنى بينغ</translation>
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
        <translation>متوسط البينغ</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/LastSessionData.qml" line="251"/>
        <source>Average Jitter</source>
        <translation>متوسط التذبذب</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/LastSessionData.qml" line="258"/>
        <source>Packet loss</source>
        <translation>فقدان الحزم</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/LastSessionData.qml" line="284"/>
        <source>No connections yet</source>
        <translation>لا توجد اتصالات بعد</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/LastSessionData.qml" line="285"/>
        <source>View data from your last session here and rate its quality.</source>
        <translation>اعرض بيانات آخر جلسة هنا وقيّم جودتها.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/LastSessionData.qml" line="286"/>
        <source>Ready to optimize? &lt;a href=&quot;#&quot;&gt; Add connection &lt;/a&gt;</source>
        <translation>جاهز للتحسين؟ &lt;a href=&quot;#&quot;&gt; إضافة اتصال &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>LimitSlider</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/LimitSlider.qml" line="31"/>
        <source>Limited to %1 Mbps</source>
        <translation>محدود بـ %1 Mbps</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/LimitSlider.qml" line="32"/>
        <source>Set your bandwidth first</source>
        <translation>حدّد عرض النطاق أولًا</translation>
    </message>
</context>
<context>
    <name>LoadingSSOModal</name>
    <message>
        <location filename="../qml/quorvel/content/components/LoadingSSOModal/LoadingSSOModal.qml" line="78"/>
        <source>Connecting your %1 account...</source>
        <translation>جارٍ ربط حساب %1...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/LoadingSSOModal/LoadingSSOModal.qml" line="90"/>
        <source>Please continue on your browser to login.</source>
        <translation>يُرجى المتابعة في المتصفح لتسجيل الدخول.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/LoadingSSOModal/LoadingSSOModal.qml" line="105"/>
        <source>Didn’t open?</source>
        <translation>لم يُفتح؟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/LoadingSSOModal/LoadingSSOModal.qml" line="113"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>LoadingScreen</name>
    <message>
        <location filename="../qml/quorvel/content/views/LoadingScreen/LoadingScreen.qml" line="16"/>
        <source>North America</source>
        <translation>أمريكا الشمالية</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/LoadingScreen/LoadingScreen.qml" line="20"/>
        <source>South America</source>
        <translation>أمريكا الجنوبية</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/LoadingScreen/LoadingScreen.qml" line="24"/>
        <source>Europe</source>
        <translation>أوروبا</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/LoadingScreen/LoadingScreen.qml" line="28"/>
        <source>Asia</source>
        <translation>آسيا</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/LoadingScreen/LoadingScreen.qml" line="32"/>
        <source>Africa</source>
        <translation>أفريقيا</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/LoadingScreen/LoadingScreen.qml" line="36"/>
        <source>Oceania</source>
        <translation>أوقيانوسيا</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/LoadingScreen/LoadingScreen.qml" line="119"/>
        <source>Analyzing routes</source>
        <translation>جارٍ تحليل المسارات</translation>
    </message>
</context>
<context>
    <name>LocationHelper</name>
    <message>
        <location filename="../qml/quorvel/content/LocationHelper.js" line="22"/>
        <source>All Regions</source>
        <translation>كل المناطق</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/LocationHelper.js" line="23"/>
        <source>North America</source>
        <translation>أمريكا الشمالية</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/LocationHelper.js" line="24"/>
        <source>South America</source>
        <translation>أمريكا الجنوبية</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/LocationHelper.js" line="25"/>
        <source>Europe</source>
        <translation>أوروبا</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/LocationHelper.js" line="26"/>
        <source>Asia</source>
        <translation>آسيا</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/LocationHelper.js" line="27"/>
        <source>Africa</source>
        <translation>أفريقيا</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/LocationHelper.js" line="28"/>
        <source>Oceania</source>
        <translation>أوقيانوسيا</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/LocationHelper.js" line="29"/>
        <source>Antarctica</source>
        <translation>القارة القطبية الجنوبية</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/LocationHelper.js" line="54"/>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <location filename="../qml/quorvel/content/views/Login/Login.qml" line="113"/>
        <source>Language changed</source>
        <translation>تم تغيير اللغة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/Login.qml" line="159"/>
        <source>A FASTER ROUTE</source>
        <translation>مسار أسرع</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/Login.qml" line="171"/>
        <source>FOR EVERY</source>
        <translation>لكل</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/Login.qml" line="181"/>
        <source>MATCH</source>
        <translation>مباراة</translation>
    </message>
</context>
<context>
    <name>LoginFormRect</name>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="91"/>
        <source>&lt;font color=&apos;#4083FF&apos;&gt;&lt;style&gt;&lt;b&gt;Your %1 login requires confirmation!&lt;/b&gt;</source>
        <translation>&lt;font color=&apos;#4083FF&apos;&gt;&lt;style&gt;&lt;b&gt;يتطلب تسجيل دخولك عبر %1 تأكيدًا!&lt;/b&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="92"/>
        <source>Go to Quorvel portal</source>
        <translation>الانتقال إلى بوابة Quorvel</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="130"/>
        <source>Login failed.</source>
        <translation>فشل تسجيل الدخول.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="130"/>
        <source>Email or password does not match.</source>
        <translation>البريد الإلكتروني أو كلمة المرور غير صحيحة.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="132"/>
        <source>Email not approved.</source>
        <translation>البريد الإلكتروني غير مُعتمد.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="132"/>
        <source>Please login at %1 to activate your account.</source>
        <translation>يُرجى تسجيل الدخول في %1 لتفعيل حسابك.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="139"/>
        <source>This email is already linked with Discord.</source>
        <translation>هذا البريد الإلكتروني مرتبط بالفعل بـ Discord.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="140"/>
        <source>Please sign in with your Discord account to continue.</source>
        <translation>يُرجى تسجيل الدخول بحساب Discord للمتابعة.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="142"/>
        <source>This email is already linked with Google.</source>
        <translation>هذا البريد الإلكتروني مرتبط بالفعل بـ Google.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="143"/>
        <source>Please sign in with your Google account to continue.</source>
        <translation>يُرجى تسجيل الدخول بحساب Google للمتابعة.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="145"/>
        <source>This email is already linked with Apple.</source>
        <translation>هذا البريد الإلكتروني مرتبط بالفعل بـ Apple.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="146"/>
        <source>Please sign in with your e-mail and password to continue.</source>
        <translation>يُرجى تسجيل الدخول بالبريد الإلكتروني وكلمة المرور للمتابعة.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="148"/>
        <source>There was a problem with this login method.</source>
        <translation>حدثت مشكلة في طريقة تسجيل الدخول هذه.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="149"/>
        <source>Please try again using your e-mail and password.</source>
        <translation>يُرجى المحاولة مرة أخرى باستخدام البريد الإلكتروني وكلمة المرور.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="152"/>
        <source>Access Not Allowed.</source>
        <translation>الوصول غير مسموح.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="152"/>
        <source>You cannot participate in this closed beta test.</source>
        <translation>لا يمكنك المشاركة في هذا الاختبار التجريبي المغلق.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="154"/>
        <source>Authentication server changed.</source>
        <translation>تغيّر خادم المصادقة.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="154"/>
        <source>Please re-enter email and password.</source>
        <translation>يُرجى إعادة إدخال البريد الإلكتروني وكلمة المرور.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="156"/>
        <source>Your password has expired.</source>
        <translation>انتهت صلاحية كلمة المرور.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="157"/>
        <source>For better account protection, we ask that you </source>
        <translation>لحماية حسابك بشكل أفضل، نطلب منك </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="159"/>
        <source>reset it now</source>
        <translation>إعادة تعيينها الآن</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="163"/>
        <source>Warning.</source>
        <translation>تحذير.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="164"/>
        <source>An unexpected error occurred.</source>
        <translation>حدث خطأ غير متوقع.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="167"/>
        <source>Something went wrong!</source>
        <translation>حدث خطأ ما!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="168"/>
        <source>Please try again later. If the issue persists, contact our Support Center </source>
        <translation>يُرجى المحاولة لاحقًا. إذا استمرت المشكلة، تواصل مع مركز الدعم </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="169"/>
        <source>here</source>
        <translation>من هنا</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="374"/>
        <source>Email cannot be empty</source>
        <translation>لا يمكن ترك البريد الإلكتروني فارغًا</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="379"/>
        <source>Please enter a valid Email</source>
        <translation>يُرجى إدخال بريد إلكتروني صالح</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="390"/>
        <source>Enter email</source>
        <translation>أدخل البريد الإلكتروني</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="442"/>
        <source>Password cannot be empty</source>
        <translation>لا يمكن ترك كلمة المرور فارغة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="454"/>
        <source>Enter password</source>
        <translation>أدخل كلمة المرور</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="554"/>
        <source>Keep me logged in</source>
        <translation>تذكّرني</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="569"/>
        <source>Forgot password?</source>
        <translation>هل نسيت كلمة المرور؟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="606"/>
        <source>Login</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="646"/>
        <source>Or continue with</source>
        <translation>أو تابع باستخدام</translation>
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
        <translation>ليس لديك حساب؟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="719"/>
        <source>Register</source>
        <translation>التسجيل</translation>
    </message>
</context>
<context>
    <name>LoginProgressDisplay</name>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginProgressDisplay.qml" line="53"/>
        <source>Looking for updates... </source>
        <translation>جارٍ البحث عن تحديثات... </translation>
    </message>
</context>
<context>
    <name>LogsPopup</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/LogsPopup.qml" line="39"/>
        <source>Registered Logs</source>
        <translation>السجلات المسجّلة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/LogsPopup.qml" line="47"/>
        <source>Timestamp | Events</source>
        <translation>الوقت | الأحداث</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/LogsPopup.qml" line="176"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/LogsPopup.qml" line="218"/>
        <source>Server removed</source>
        <translation>تمت إزالة الخادم</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <location filename="../qml/quorvel/content/Main.qml" line="401"/>
        <source>Restore Window</source>
        <translation>استعادة النافذة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/Main.qml" line="406"/>
        <source>Quit</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/Main.qml" line="685"/>
        <source>Language changed to </source>
        <translation>تم تغيير اللغة إلى </translation>
    </message>
</context>
<context>
    <name>ManualBandwidthBox</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ManualBandwidthBox.qml" line="68"/>
        <source>Do you want to set it manually?</source>
        <translation>هل تريد ضبطه يدويًا؟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ManualBandwidthBox.qml" line="68"/>
        <source>Inaccurate data?</source>
        <translation>بيانات غير دقيقة؟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ManualBandwidthBox.qml" line="98"/>
        <source>The test failed. You can manually set your download and upload to continue.</source>
        <translation>فشل الاختبار. يمكنك ضبط سرعة التنزيل والرفع يدويًا للمتابعة.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ManualBandwidthBox.qml" line="99"/>
        <source>You can manually set the download and upload bandwidth for your connection.</source>
        <translation>يمكنك ضبط عرض نطاق التنزيل والرفع لاتصالك يدويًا.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ManualBandwidthBox.qml" line="117"/>
        <source>Download (Mbps)</source>
        <translation>التنزيل (Mbps)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ManualBandwidthBox.qml" line="123"/>
        <source>Upload (Mbps)</source>
        <translation>الرفع (Mbps)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ManualBandwidthBox.qml" line="153"/>
        <source>Do not enter values higher than your real bandwidth. This may negatively affect prioritization.</source>
        <translation>لا تُدخل قيمًا أعلى من عرض النطاق الفعلي لديك، فقد يؤثر ذلك سلبًا في ترتيب الأولويات.</translation>
    </message>
</context>
<context>
    <name>ModalComponentSetRoutesConfirmation</name>
    <message>
        <location filename="../qml/quorvel/content/components/ModalComponentSetRoutesConfirmation/ModalComponentSetRoutesConfirmation.qml" line="12"/>
        <source>Unsaved Changes</source>
        <translation>تغييرات غير محفوظة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalComponentSetRoutesConfirmation/ModalComponentSetRoutesConfirmation.qml" line="13"/>
        <source>Settings were not saved. Do you really want to leave?</source>
        <translation>لم تُحفظ الإعدادات. هل تريد المغادرة حقًا؟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalComponentSetRoutesConfirmation/ModalComponentSetRoutesConfirmation.qml" line="14"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalComponentSetRoutesConfirmation/ModalComponentSetRoutesConfirmation.qml" line="15"/>
        <source>Yes, I want to leave</source>
        <translation>نعم، أريد المغادرة</translation>
    </message>
</context>
<context>
    <name>ModalGeneralOnboarding</name>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="153"/>
        <source>Language changed</source>
        <translation>تم تغيير اللغة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="167"/>
        <source>YOUR </source>
        <translation> لديك</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="172"/>
        <source>GAMEPLAY</source>
        <translation>اللعب</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="178"/>
        <source> EXPERIENCE</source>
        <translation>تجربة </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="184"/>
        <source>OPTIMIZED</source>
        <translation>مُحسَّنة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="196"/>
        <source>Our &lt;b&gt;latency-based routing&lt;/b&gt; keeps your connection stable.</source>
        <translation>يحافظ &lt;b&gt;التوجيه المعتمد على زمن التأخير&lt;/b&gt; لدينا على استقرار اتصالك.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="226"/>
        <source>IT&apos;S TIME TO TAKE YOUR
CONNECTION TO THE</source>
        <translation>حان الوقت للارتقاء
باتصالك إلى</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="233"/>
        <source>NEXT LEVEL!</source>
        <translation>المستوى التالي!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="241"/>
        <source>Pick &lt;b&gt;your games&lt;/b&gt; and play them online&lt;br&gt;with &lt;b&gt;steady&lt;/b&gt; and&lt;br&gt;&lt;b&gt;fast&lt;/b&gt; connections.</source>
        <translation>اختر &lt;b&gt;ألعابك&lt;/b&gt; والعبها عبر الإنترنت&lt;br&gt;باتصالات &lt;b&gt;ثابتة&lt;/b&gt;&lt;br&gt;و&lt;b&gt;سريعة&lt;/b&gt;.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="259"/>
        <source>WHY DID YOU PICK US TO LEVEL UP&lt;br&gt; YOUR GAMING &lt;b&gt;EXPERIENCE?&lt;/b&gt;</source>
        <translation>لماذا اخترتنا للارتقاء&lt;br&gt; &lt;b&gt;بتجربة&lt;/b&gt; اللعب لديك؟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="278"/>
        <source>Low FPS, laggy gameplay</source>
        <translation>‏FPS منخفض وتقطّع في اللعب</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="285"/>
        <source>Can&apos;t optimize server routes</source>
        <translation>تعذّر تحسين مسارات الخادم</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="292"/>
        <source>System slowing down performance</source>
        <translation>النظام يُبطئ الأداء</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="299"/>
        <source>High ping, slow response</source>
        <translation>بينغ مرتفع واستجابة بطيئة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="306"/>
        <source>Hard to pick lowest latency server</source>
        <translation>صعوبة اختيار الخادم الأقل تأخيرًا</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="313"/>
        <source>Unstable connection or fluctuations</source>
        <translation>اتصال غير مستقر أو متقلب</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="403"/>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="403"/>
        <source>Login</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="437"/>
        <source>Create account</source>
        <translation>إنشاء حساب</translation>
    </message>
</context>
<context>
    <name>ModalOnboarding</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/ModalOnboarding.qml" line="119"/>
        <source>I&apos;ll view it later</source>
        <translation>سأطّلع عليه لاحقًا</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/ModalOnboarding.qml" line="154"/>
        <source>Got it!</source>
        <translation>فهمت!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/ModalOnboarding.qml" line="154"/>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
</context>
<context>
    <name>ModalProxyDisabled</name>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/ModalProxyDisabled.qml" line="65"/>
        <source>Apply Routes</source>
        <translation>تطبيق المسارات</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/ModalProxyDisabled.qml" line="102"/>
        <source>The Quorvel proxy is currently disabled</source>
        <translation>بروكسي Quorvel معطّل حاليًا</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/ModalProxyDisabled.qml" line="117"/>
        <source>To optimize this connection, the Quorvel proxy must be enabled.</source>
        <translation>لتحسين هذا الاتصال، يجب تفعيل بروكسي Quorvel.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/ModalProxyDisabled.qml" line="174"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/ModalProxyDisabled.qml" line="215"/>
        <source>Enable and Apply Routes</source>
        <translation>تفعيل وتطبيق المسارات</translation>
    </message>
</context>
<context>
    <name>ModalQueue</name>
    <message>
        <location filename="../qml/quorvel/content/ModalQueue.qml" line="82"/>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/ModalQueue.qml" line="144"/>
        <source>Traffic Shaper disabled</source>
        <translation>تم تعطيل منظّم حركة البيانات</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/ModalQueue.qml" line="145"/>
        <source>We detected that the “Dr.Web” software is installed on your system.</source>
        <translation>اكتشفنا أن برنامج «Dr.Web» مثبّت على نظامك.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/ModalQueue.qml" line="146"/>
        <source>It causes conflicts with Traffic Shaper, so this feature has been automatically disabled to avoid connection issues. Please uninstall “Dr.Web” to continue using Traffic Shaper.</source>
        <translation>يتعارض مع منظّم حركة البيانات، لذا عُطّلت هذه الميزة تلقائيًا لتجنّب مشكلات الاتصال. يُرجى إلغاء تثبيت «Dr.Web» لمواصلة استخدام منظّم حركة البيانات.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/ModalQueue.qml" line="147"/>
        <source>Got it</source>
        <translation>فهمت</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/ModalQueue.qml" line="154"/>
        <source>Conflict with WinDivert detected!</source>
        <translation>تم اكتشاف تعارض مع WinDivert!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/ModalQueue.qml" line="155"/>
        <source>You are currently using a software that uses &quot;WinDivert&quot; driver. This can potentially disrupt all your connections.</source>
        <translation>أنت تستخدم حاليًا برنامجًا يعتمد على برنامج التشغيل «WinDivert». قد يؤدي ذلك إلى تعطيل جميع اتصالاتك.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/ModalQueue.qml" line="156"/>
        <source>Please disable other softwares like &quot;GoodbyeDPI&quot; to continue using Quorvel in WFP mode. You can also switch to the Legacy NDIS mode, but some Quorvel features will not be available.</source>
        <translation>يُرجى تعطيل البرامج الأخرى مثل «GoodbyeDPI» لمواصلة استخدام Quorvel في وضع WFP. يمكنك أيضًا التبديل إلى وضع NDIS القديم، لكن بعض ميزات Quorvel لن تكون متاحة.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/ModalQueue.qml" line="157"/>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/ModalQueue.qml" line="158"/>
        <source>Switch to NDIS</source>
        <translation>التبديل إلى NDIS</translation>
    </message>
</context>
<context>
    <name>ModalRegionRemovedComponent</name>
    <message>
        <location filename="../qml/quorvel/content/dialogs/ModalRegionRemovedComponent.qml" line="50"/>
        <source>Server unavailable at the moment</source>
        <translation>الخادم غير متاح حاليًا</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/ModalRegionRemovedComponent.qml" line="73"/>
        <source>Select a different one to keep your connection running.</source>
        <translation>اختر خادمًا آخر ليستمر اتصالك.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/ModalRegionRemovedComponent.qml" line="175"/>
        <source>Do it later</source>
        <translation>لاحقًا</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/ModalRegionRemovedComponent.qml" line="185"/>
        <source>Change server</source>
        <translation>تغيير الخادم</translation>
    </message>
</context>
<context>
    <name>ModalSupportCenter</name>
    <message>
        <location filename="../qml/quorvel/content/components/ModalSupportCenter/ModalSupportCenter.qml" line="48"/>
        <source>You can copy error message below and contact our support team</source>
        <translation>يمكنك نسخ رسالة الخطأ أدناه والتواصل مع فريق الدعم لدينا</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalSupportCenter/ModalSupportCenter.qml" line="88"/>
        <source>Error message:</source>
        <translation>رسالة الخطأ:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalSupportCenter/ModalSupportCenter.qml" line="164"/>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalSupportCenter/ModalSupportCenter.qml" line="196"/>
        <source>Our support channels</source>
        <translation>قنوات الدعم لدينا</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalSupportCenter/ModalSupportCenter.qml" line="209"/>
        <source>Discord : </source>
        <translation>Discord : </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalSupportCenter/ModalSupportCenter.qml" line="227"/>
        <source>Site : </source>
        <translation>الموقع : </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalSupportCenter/ModalSupportCenter.qml" line="243"/>
        <source>Email : </source>
        <translation>البريد الإلكتروني : </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalSupportCenter/ModalSupportCenter.qml" line="286"/>
        <source>Ok, close</source>
        <translation>حسنًا، إغلاق</translation>
    </message>
</context>
<context>
    <name>ModalWhatsTheDifference</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection/ModalWhatsTheDifference.qml" line="46"/>
        <source>What&apos;s the difference?</source>
        <translation>ما الفرق؟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection/ModalWhatsTheDifference.qml" line="102"/>
        <source>Automatic</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection/ModalWhatsTheDifference.qml" line="111"/>
        <source>Manual</source>
        <translation>يدوي</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection/ModalWhatsTheDifference.qml" line="120"/>
        <source>Community</source>
        <translation>المجتمع</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection/ModalWhatsTheDifference.qml" line="214"/>
        <source>Find out more </source>
        <translation>اعرف المزيد في </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection/ModalWhatsTheDifference.qml" line="215"/>
        <source>FAQ</source>
        <translation>الأسئلة الشائعة</translation>
    </message>
</context>
<context>
    <name>Mtr</name>
    <message>
        <location filename="../diagnostics/mtr.cpp" line="261"/>
        <source>No route to the test server</source>
        <translation>لا يوجد مسار إلى خادم الاختبار</translation>
    </message>
</context>
<context>
    <name>MultiInternet</name>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="36"/>
        <source>Network priority set!</source>
        <translation>تم تعيين أولوية الشبكة!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="37"/>
        <source>Your connections have been prioritized as selected. Multi Internet is active.</source>
        <translation>تم ترتيب أولوية اتصالاتك حسب اختيارك. الإنترنت المتعدد نشط.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="64"/>
        <location filename="../multiinternet/multi_internet_controller.cpp" line="87"/>
        <source>Multi Internet</source>
        <translation>الإنترنت المتعدد</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="93"/>
        <source>Networks refreshed</source>
        <translation>تم تحديث الشبكات</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="94"/>
        <source>All available networks for Multi Internet have been listed.</source>
        <translation>تم عرض جميع الشبكات المتاحة للإنترنت المتعدد.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="126"/>
        <source>Use more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>استخدم أكثر من اتصال في الوقت نفسه لتحسين تطبيقاتك ومنع الانقطاعات في جلساتك.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="162"/>
        <source>Turn off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="229"/>
        <source>Refresh networks</source>
        <translation>تحديث الشبكات</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="250"/>
        <source>See if any new networks are available.</source>
        <translation>تحقق مما إذا كانت هناك شبكات جديدة متاحة.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="301"/>
        <source>Advanced settings</source>
        <translation>الإعدادات المتقدمة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="375"/>
        <source>This feature is blocked on your system</source>
        <translation>هذه الميزة محظورة على نظامك</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="376"/>
        <source>Quorvel couldn&apos;t access the system resources needed to run it.</source>
        <translation>تعذّر على Quorvel الوصول إلى موارد النظام اللازمة لتشغيلها.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="377"/>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>تريد معرفة السبب المحتمل؟ &lt;a href=&apos;#&apos;&gt;اطّلع على الحلول الممكنة&lt;/a&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="396"/>
        <source>Network priorities changed</source>
        <translation>تم تغيير أولويات الشبكة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="397"/>
        <source>Your internet will briefly disconnect for the changes to take effect.</source>
        <translation>سينقطع اتصالك بالإنترنت لفترة وجيزة حتى تسري التغييرات.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="398"/>
        <source>If you choose not to apply now, the settings will take effect the next time you restart your PC.</source>
        <translation>إذا اخترت عدم التطبيق الآن، فستسري الإعدادات عند إعادة تشغيل الكمبيوتر في المرة القادمة.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="399"/>
        <source>Do you want to continue?</source>
        <translation>هل تريد المتابعة؟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="400"/>
        <source>I’ll do it later</source>
        <translation>سأفعل ذلك لاحقًا</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="401"/>
        <source>Yes, restart connections</source>
        <translation>نعم، أعد تشغيل الاتصالات</translation>
    </message>
</context>
<context>
    <name>MultiInternetErrorModal</name>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="56"/>
        <source>Why is this feature unavailable?</source>
        <translation>لماذا هذه الميزة غير متاحة؟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="103"/>
        <source>Something on your system is preventing Quorvel from running it.</source>
        <translation>هناك شيء في نظامك يمنع Quorvel من تشغيلها.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="111"/>
        <source>Possible causes:</source>
        <translation>الأسباب المحتملة:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="135"/>
        <source>What you can try:</source>
        <translation>ما يمكنك تجربته:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="118"/>
        <source>Quorvel lacks the network rights to change the routes</source>
        <translation>لا يملك Quorvel صلاحيات الشبكة لتغيير المسارات</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="119"/>
        <source>A connection went away or changed while it was being set up</source>
        <translation>اختفى اتصال أو تغيّر أثناء إعداده</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="120"/>
        <source>Another program, such as NetworkManager, changed the routes back</source>
        <translation>أعاد برنامج آخر، مثل NetworkManager، المسارات إلى ما كانت عليه</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="142"/>
        <source>Check that your user is in the group “quorvel”, log in again and try again</source>
        <translation>تأكد من أن مستخدمك ضمن المجموعة “quorvel”، ثم سجّل الدخول من جديد وحاول مرة أخرى</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="143"/>
        <source>Restart your PC and try again</source>
        <translation>أعد تشغيل الكمبيوتر وحاول مرة أخرى</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="144"/>
        <source>Uninstall and do a clean Quorvel installation</source>
        <translation>ألغِ تثبيت Quorvel وثبّته من جديد تثبيتًا نظيفًا</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="156"/>
        <source>If the error persists, please</source>
        <translation>إذا استمر الخطأ</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="164"/>
        <source>contact our support</source>
        <translation>تواصل مع الدعم</translation>
    </message>
</context>
<context>
    <name>Navbar</name>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Navbar.qml" line="111"/>
        <source>Quorvel ON</source>
        <translation>‏Quorvel يعمل</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Navbar.qml" line="111"/>
        <source>Quorvel OFF</source>
        <translation>‏Quorvel متوقف</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Navbar.qml" line="150"/>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Navbar.qml" line="315"/>
        <source>No results</source>
        <translation>لا توجد نتائج</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Navbar.qml" line="329"/>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>لم نتمكن من العثور على «%1».</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Navbar.qml" line="344"/>
        <source>Didn&apos;t find what you were looking for?</source>
        <translation>لم تجد ما تبحث عنه؟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Navbar.qml" line="369"/>
        <source>Request application</source>
        <translation>طلب تطبيق</translation>
    </message>
</context>
<context>
    <name>NetworkInterfaceRow</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/NetworkInterfaceRow.qml" line="41"/>
        <source>Multi internet inactive</source>
        <translation>الإنترنت المتعدد غير نشط</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/NetworkInterfaceRow.qml" line="42"/>
        <source>Multi internet enabled</source>
        <translation>الإنترنت المتعدد مفعّل</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/NetworkInterfaceRow.qml" line="44"/>
        <source>Needs attention. Only one interface with active service; Multi Internet is currently inactive. You need 2+ interfaces.</source>
        <translation>يحتاج إلى انتباه. واجهة واحدة فقط بخدمة نشطة؛ الإنترنت المتعدد غير نشط حاليًا. تحتاج إلى واجهتين أو أكثر.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/NetworkInterfaceRow.qml" line="45"/>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>نستخدم أكثر من اتصال في الوقت نفسه لتحسين تطبيقاتك ومنع الانقطاعات في جلساتك.</translation>
    </message>
</context>
<context>
    <name>News</name>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/News.qml" line="99"/>
        <source>Stay in</source>
        <translation>ابقَ على اطلاع</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/News.qml" line="122"/>
        <source>View all posts</source>
        <translation>عرض كل المنشورات</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/News.qml" line="298"/>
        <source>Check it out!</source>
        <translation>اطّلع عليه!</translation>
    </message>
</context>
<context>
    <name>NotificationsComponent</name>
    <message>
        <location filename="../qml/quorvel/content/components/NotificationsComponent/NotificationsComponent.qml" line="155"/>
        <source>Loading...</source>
        <translation>جارٍ التحميل...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/NotificationsComponent/NotificationsComponent.qml" line="235"/>
        <source>There is a new message for you</source>
        <translation>لديك رسالة جديدة</translation>
    </message>
    <message numerus="yes">
        <location filename="../qml/quorvel/content/components/NotificationsComponent/NotificationsComponent.qml" line="236"/>
        <source>%n new message(s)</source>
        <translation>
            <numerusform>%n رسالة جديدة</numerusform>
            <numerusform>%n رسالة جديدة</numerusform>
            <numerusform>%n رسالتان جديدتان</numerusform>
            <numerusform>%n رسائل جديدة</numerusform>
            <numerusform>%n رسالة جديدة</numerusform>
            <numerusform>%n رسالة جديدة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OneConnectionWarning</name>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/OneConnectionWarning.qml" line="38"/>
        <source>Warning:</source>
        <translation>تحذير:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/OneConnectionWarning.qml" line="47"/>
        <source>Multi Internet is currently inactive, </source>
        <translation>الإنترنت المتعدد غير نشط حاليًا، </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/OneConnectionWarning.qml" line="48"/>
        <source>you need to have at least two network interfaces selected and with an active service.</source>
        <translation>يجب تحديد واجهتَي شبكة على الأقل بخدمة نشطة.</translation>
    </message>
</context>
<context>
    <name>OptimizeButtonComponent</name>
    <message>
        <location filename="../qml/quorvel/content/components/OptimizeButtonComponent/OptimizeButtonComponent.qml" line="130"/>
        <source>Ready to optimize?</source>
        <translation>جاهز للتحسين؟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/OptimizeButtonComponent/OptimizeButtonComponent.qml" line="138"/>
        <source>Add a game or app and ensure the best connection route.</source>
        <translation>أضف لعبة أو تطبيقًا واضمن أفضل مسار للاتصال.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/OptimizeButtonComponent/OptimizeButtonComponent.qml" line="174"/>
        <source>Add</source>
        <translation>إضافة</translation>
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
        <translation>السابق</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/PaginationComponent/PaginationComponent.qml" line="194"/>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
</context>
<context>
    <name>PasswordExpiredLoader</name>
    <message>
        <location filename="../qml/quorvel/content/dialogs/PasswordExpiredLoader.qml" line="32"/>
        <source>Your password has expired</source>
        <translation>انتهت صلاحية كلمة المرور</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/PasswordExpiredLoader.qml" line="33"/>
        <source>For security reasons we need you to reset your password.</source>
        <translation>لأسباب أمنية، نحتاج منك إعادة تعيين كلمة المرور.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/PasswordExpiredLoader.qml" line="35"/>
        <source>You will now be disconnected, your connections will be interrupted.
Login again with your new password to continue using.</source>
        <translation>سيتم الآن تسجيل خروجك وستنقطع اتصالاتك.
سجّل الدخول مجددًا بكلمة المرور الجديدة لمواصلة الاستخدام.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/PasswordExpiredLoader.qml" line="36"/>
        <source>Reset password</source>
        <translation>إعادة تعيين كلمة المرور</translation>
    </message>
</context>
<context>
    <name>PerformanceBoost</name>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/PerformanceBoost.qml" line="16"/>
        <source>PC boost</source>
        <translation>تعزيز الكمبيوتر</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/PerformanceBoost.qml" line="46"/>
        <source>System tweaks</source>
        <translation>تعديلات النظام</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/PerformanceBoost.qml" line="46"/>
        <source>RAM cleaner</source>
        <translation>منظّف الذاكرة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/PerformanceBoost.qml" line="46"/>
        <source>DNS optimizer</source>
        <translation>محسّن DNS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/PerformanceBoost.qml" line="99"/>
        <source>New</source>
        <translation>جديد</translation>
    </message>
</context>
<context>
    <name>PerformanceBoostButtonsRow</name>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/PerformanceBoostButtonsRow.qml" line="19"/>
        <source>System performance enhancements</source>
        <translation>تحسينات أداء النظام</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/PerformanceBoostButtonsRow.qml" line="55"/>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/PerformanceBoostButtonsRow.qml" line="63"/>
        <source>High performance</source>
        <translation>أداء عالٍ</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/PerformanceBoostButtonsRow.qml" line="72"/>
        <source>Custom</source>
        <translation>مخصص</translation>
    </message>
</context>
<context>
    <name>PingChart</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/PingChart.qml" line="19"/>
        <source>Actual ping</source>
        <translation>البينغ الفعلي</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/PingChart.qml" line="22"/>
        <source>Average ping</source>
        <translation>متوسط البينغ</translation>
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
        <translation>البينغ الفعلي</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/RttChart/PingDetailsRttChart.qml" line="123"/>
        <source>Latency (ms)</source>
        <translation>زمن التأخير (ms)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/RttChart/PingDetailsRttChart.qml" line="137"/>
        <source>Packet loss</source>
        <translation>فقدان الحزم</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/RttChart/PingDetailsRttChart.qml" line="176"/>
        <source>Multi internet inactive</source>
        <translation>الإنترنت المتعدد غير نشط</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/RttChart/PingDetailsRttChart.qml" line="177"/>
        <source>Multi internet enabled</source>
        <translation>الإنترنت المتعدد مفعّل</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/RttChart/PingDetailsRttChart.qml" line="179"/>
        <source>Needs attention. Only one interface with active service; Multi Internet is currently inactive. You need 2+ interfaces.</source>
        <translation>يحتاج إلى انتباه. واجهة واحدة فقط بخدمة نشطة؛ الإنترنت المتعدد غير نشط حاليًا. تحتاج إلى واجهتين أو أكثر.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/RttChart/PingDetailsRttChart.qml" line="180"/>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>نستخدم أكثر من اتصال في الوقت نفسه لتحسين تطبيقاتك ومنع الانقطاعات في جلساتك.</translation>
    </message>
</context>
<context>
    <name>PingGameModal</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingGameModal.qml" line="169"/>
        <source>Region ping test failed</source>
        <translation>فشل اختبار بينغ المناطق</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingGameModal.qml" line="170"/>
        <source>Region ping test completed</source>
        <translation>اكتمل اختبار بينغ المناطق</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingGameModal.qml" line="171"/>
        <source>Searching ping for selected game regions</source>
        <translation>جارٍ قياس البينغ لمناطق اللعبة المحددة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingGameModal.qml" line="182"/>
        <source>It could be a network issue or a temporary error.</source>
        <translation>قد تكون مشكلة في الشبكة أو خطأ مؤقتًا.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingGameModal.qml" line="183"/>
        <source>View region ping results.</source>
        <translation>اعرض نتائج بينغ المناطق.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingGameModal.qml" line="184"/>
        <source>This will only take a few seconds...</source>
        <translation>لن يستغرق الأمر سوى بضع ثوانٍ...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingGameModal.qml" line="229"/>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingGameModal.qml" line="229"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingGameModal.qml" line="263"/>
        <source>View results</source>
        <translation>عرض النتائج</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingGameModal.qml" line="295"/>
        <source>Retry ping test</source>
        <translation>إعادة اختبار البينغ</translation>
    </message>
</context>
<context>
    <name>PingMonitoring</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="127"/>
        <source>Check the game&apos;s ping</source>
        <translation>افحص بينغ اللعبة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="151"/>
        <source>See the ping for multiple game servers based on the region you select.</source>
        <translation>اعرض البينغ لعدة خوادم للعبة حسب المنطقة التي تختارها.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="177"/>
        <source>Choose a game to ping</source>
        <translation>اختر لعبة لفحص البينغ</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="226"/>
        <source>Last result</source>
        <translation>آخر نتيجة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="302"/>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="401"/>
        <source>Best servers</source>
        <translation>أفضل الخوادم</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="404"/>
        <source>Worst servers</source>
        <translation>أسوأ الخوادم</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="407"/>
        <source>Server region (A-Z)</source>
        <translation>منطقة الخادم (أ-ي)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="410"/>
        <source>Server region (Z-A)</source>
        <translation>منطقة الخادم (ي-أ)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="481"/>
        <source>Servers</source>
        <translation>الخوادم</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="481"/>
        <source>Higher ping</source>
        <translation>أعلى بينغ</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="481"/>
        <source>Lower ping</source>
        <translation>أدنى بينغ</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="481"/>
        <source>Average ping</source>
        <translation>متوسط البينغ</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="538"/>
        <source>No ping checked yet</source>
        <translation>لم يُفحص البينغ بعد</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="539"/>
        <source>Verify the game&apos;s latency without Quorvel. Data will appear here.</source>
        <translation>تحقق من زمن تأخير اللعبة دون Quorvel، وستظهر البيانات هنا.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="540"/>
        <source>Want to test performance? &lt;a href=&quot;#&quot;&gt;Choose a game to ping&lt;/a&gt;</source>
        <translation>تريد اختبار الأداء؟ &lt;a href=&quot;#&quot;&gt;اختر لعبة لفحص البينغ&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>PopOverCSAT</name>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/PopOverCSAT.qml" line="133"/>
        <source>Rate your connection</source>
        <translation>قيّم اتصالك</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/PopOverCSAT.qml" line="258"/>
        <source>Bad</source>
        <translation>سيئ</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/PopOverCSAT.qml" line="264"/>
        <source>Regular</source>
        <translation>عادي</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/PopOverCSAT.qml" line="270"/>
        <source>Great</source>
        <translation>رائع</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/PopOverCSAT.qml" line="392"/>
        <source>Help us understand your choice! Tell us your reasons. Your feedback is important!</source>
        <translation>ساعدنا على فهم اختيارك! أخبرنا بأسبابك، فرأيك مهم لنا!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/PopOverCSAT.qml" line="476"/>
        <source>Remove comment</source>
        <translation>إزالة التعليق</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/PopOverCSAT.qml" line="476"/>
        <source>Add comment</source>
        <translation>إضافة تعليق</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/PopOverCSAT.qml" line="518"/>
        <source>Don&apos;t show again</source>
        <translation>عدم الإظهار مرة أخرى</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/PopOverCSAT.qml" line="556"/>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/PopOverCSAT.qml" line="595"/>
        <source>Submit</source>
        <translation>إرسال</translation>
    </message>
</context>
<context>
    <name>PrioritySelector</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/PrioritySelector.qml" line="48"/>
        <source>Primary</source>
        <translation>أساسية</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/PrioritySelector.qml" line="54"/>
        <source>Secondary</source>
        <translation>ثانوية</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/PrioritySelector.qml" line="60"/>
        <source>Custom</source>
        <translation>مخصص</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/PrioritySelector.qml" line="66"/>
        <source>Blocked</source>
        <translation>محظور</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/PrioritySelector.qml" line="202"/>
        <source>Set your bandwidth first</source>
        <translation>حدّد عرض النطاق أولًا</translation>
    </message>
</context>
<context>
    <name>ProcessListCard</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListCard.qml" line="60"/>
        <source>No apps with changed priorities yet</source>
        <translation>لا توجد تطبيقات بأولويات معدّلة بعد</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListCard.qml" line="61"/>
        <source>When you change an app’s priority, the setting remains until the app is removed or set back to default.</source>
        <translation>عند تغيير أولوية تطبيق، يبقى الإعداد ساريًا حتى تتم إزالة التطبيق أو إعادته إلى الوضع الافتراضي.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListCard.qml" line="83"/>
        <source>No results found</source>
        <translation>لم يتم العثور على نتائج</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListCard.qml" line="84"/>
        <source>We couldn’t find any process matching your search.</source>
        <translation>لم نعثر على أي عملية تطابق بحثك.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListCard.qml" line="85"/>
        <source>Try adjusting your search or check if the process is currently running.</source>
        <translation>جرّب تعديل البحث أو تحقق مما إذا كانت العملية قيد التشغيل حاليًا.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListCard.qml" line="144"/>
        <source>Apps optimized by Quorvel will appear here</source>
        <translation>ستظهر هنا التطبيقات التي يحسّنها Quorvel</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListCard.qml" line="202"/>
        <source>Other apps</source>
        <translation>تطبيقات أخرى</translation>
    </message>
</context>
<context>
    <name>ProcessListToolbar</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListToolbar.qml" line="32"/>
        <source>Running processes</source>
        <translation>العمليات قيد التشغيل</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListToolbar.qml" line="39"/>
        <source>My priorities (%1 blocked %2)</source>
        <translation>أولوياتي (المحظورة: %1 %2)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListToolbar.qml" line="40"/>
        <source>My priorities</source>
        <translation>أولوياتي</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListToolbar.qml" line="51"/>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListToolbar.qml" line="181"/>
        <source>Priority (Default)</source>
        <translation>الأولوية (الافتراضي)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListToolbar.qml" line="182"/>
        <source>Application (A-Z)</source>
        <translation>التطبيق (أ-ي)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListToolbar.qml" line="183"/>
        <source>Application (Z-A)</source>
        <translation>التطبيق (ي-أ)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListToolbar.qml" line="184"/>
        <source>Download (High - Low)</source>
        <translation>التنزيل (من الأعلى إلى الأدنى)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListToolbar.qml" line="185"/>
        <source>Download (Low - High)</source>
        <translation>التنزيل (من الأدنى إلى الأعلى)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListToolbar.qml" line="186"/>
        <source>Upload (High - Low)</source>
        <translation>الرفع (من الأعلى إلى الأدنى)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListToolbar.qml" line="187"/>
        <source>Upload (Low - High)</source>
        <translation>الرفع (من الأدنى إلى الأعلى)</translation>
    </message>
</context>
<context>
    <name>ProcessRow</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessRow.qml" line="99"/>
        <source>Optimized</source>
        <translation>محسّن</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessRow.qml" line="266"/>
        <source>Inactive</source>
        <translation>غير نشط</translation>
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
        <translation>الملف الشخصي</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="47"/>
        <source>More Details</source>
        <translation>مزيد من التفاصيل</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="102"/>
        <source>Log Out</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="155"/>
        <source>My data</source>
        <translation>بياناتي</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="187"/>
        <source>Email</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="235"/>
        <source>Internet Provider</source>
        <translation>مزوّد الإنترنت</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="274"/>
        <source>Country</source>
        <translation>البلد</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="320"/>
        <source>My affiliate link</source>
        <translation>رابط الإحالة الخاص بي</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="347"/>
        <source>Activate</source>
        <translation>تفعيل</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="394"/>
        <source>Link copied to clipboard</source>
        <translation>تم نسخ الرابط إلى الحافظة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="455"/>
        <source>Log out</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="456"/>
        <source> Are you sure you want to log out? </source>
        <translation> هل تريد بالتأكيد تسجيل الخروج؟ </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="457"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="458"/>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
</context>
<context>
    <name>ProtectedCredentialStore</name>
    <message>
        <location filename="../login/protected_credential_store.cpp" line="72"/>
        <source>It was saved by another user or has been altered.</source>
        <translation>حفظها مستخدم آخر أو تم تعديلها.</translation>
    </message>
    <message>
        <location filename="../login/protected_credential_store.cpp" line="77"/>
        <location filename="../login/protected_credential_store.cpp" line="89"/>
        <source>Saved password</source>
        <translation>كلمة المرور المحفوظة</translation>
    </message>
    <message>
        <location filename="../login/protected_credential_store.cpp" line="78"/>
        <source>The saved password cannot be read. Please log in again. %1</source>
        <translation>تتعذّر قراءة كلمة المرور المحفوظة. يُرجى تسجيل الدخول مجددًا. %1</translation>
    </message>
    <message>
        <location filename="../login/protected_credential_store.cpp" line="90"/>
        <source>The password cannot be saved: %1</source>
        <translation>يتعذّر حفظ كلمة المرور: %1</translation>
    </message>
</context>
<context>
    <name>PwdChangeRect</name>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="84"/>
        <source>Reset your password</source>
        <translation>أعد تعيين كلمة المرور</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="94"/>
        <source>The password you received is temporary. We ask that you reset it now.</source>
        <translation>كلمة المرور التي تلقيتها مؤقتة. نطلب منك إعادة تعيينها الآن.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="105"/>
        <source>New password</source>
        <translation>كلمة المرور الجديدة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="112"/>
        <source>Confirm new password</source>
        <translation>تأكيد كلمة المرور الجديدة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="132"/>
        <source>Your password must include:</source>
        <translation>يجب أن تتضمن كلمة المرور:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="143"/>
        <source>At least 8 characters</source>
        <translation>8 أحرف على الأقل</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="150"/>
        <source>At least a number</source>
        <translation>رقمًا واحدًا على الأقل</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="155"/>
        <source>At least a symbol</source>
        <translation>رمزًا واحدًا على الأقل</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="160"/>
        <source>At least a lowercase letter</source>
        <translation>حرفًا صغيرًا واحدًا على الأقل</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="165"/>
        <source>At least an uppercase letter</source>
        <translation>حرفًا كبيرًا واحدًا على الأقل</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="204"/>
        <source>&lt;b&gt;Oops, something went wrong!&lt;/b&gt; Please try again, and if the issue persists, contact support.</source>
        <translation>&lt;b&gt;عذرًا، حدث خطأ ما!&lt;/b&gt; يُرجى المحاولة مرة أخرى، وإذا استمرت المشكلة فتواصل مع الدعم.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="310"/>
        <source>Confirm and Login</source>
        <translation>تأكيد وتسجيل الدخول</translation>
    </message>
</context>
<context>
    <name>QuorvelToolTip</name>
    <message>
        <location filename="../qml/quorvel/content/components/ToolTip/QuorvelToolTip.qml" line="66"/>
        <source>New</source>
        <translation>جديد</translation>
    </message>
</context>
<context>
    <name>Quorvel_ConfigLine</name>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/Quorvel_ConfigLine.qml" line="123"/>
        <source>Beta</source>
        <translation>تجريبي</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/Quorvel_ConfigLine.qml" line="138"/>
        <source>Recommended</source>
        <translation>موصى به</translation>
    </message>
</context>
<context>
    <name>Quorvel_Page</name>
    <message>
        <location filename="../qml/quorvel/content/components/Quorvel_Page.qml" line="191"/>
        <source>New</source>
        <translation>جديد</translation>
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
        <translation>قيد الاستخدام</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/RAMInfoCard.qml" line="149"/>
        <source>Available</source>
        <translation>المتاح</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/RAMInfoCard.qml" line="157"/>
        <source>Total</source>
        <translation>الإجمالي</translation>
    </message>
</context>
<context>
    <name>RamCleanerErrorModal</name>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerErrorModal.qml" line="52"/>
        <source>Why is this feature unavailable?</source>
        <translation>لماذا هذه الميزة غير متاحة؟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerErrorModal.qml" line="106"/>
        <source>The RAM cleaner is not offered on this system</source>
        <translation>منظّف الذاكرة غير متاح على هذا النظام</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerErrorModal.qml" line="107"/>
        <source>Something on your system is preventing Quorvel from running it.</source>
        <translation>هناك شيء في نظامك يمنع Quorvel من تشغيلها.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerErrorModal.qml" line="115"/>
        <source>Possible causes:</source>
        <translation>الأسباب المحتملة:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerErrorModal.qml" line="120"/>
        <source>Quorvel does not hold the %1 capability, which the RAM cleaner&apos;s check asks for</source>
        <translation>لا يملك Quorvel الصلاحية %1 التي يطلبها فحص منظّف الذاكرة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerErrorModal.qml" line="136"/>
        <source>Nothing needs to change: Quorvel runs without any capability, so the RAM cleaner is not offered on this system, and Linux manages the memory of your programs itself</source>
        <translation>لا حاجة إلى تغيير أي شيء: يعمل Quorvel دون أي صلاحية، لذا لا يُتاح منظّف الذاكرة على هذا النظام، ويدير Linux ذاكرة برامجك بنفسه</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerErrorModal.qml" line="122"/>
        <source>The kernel refuses process_madvise: it is older than 5.10, or a security policy (SELinux, AppArmor, seccomp) blocks the call</source>
        <translation>ترفض النواة process_madvise: إصدارها أقدم من 5.10، أو أن سياسة أمان (SELinux، AppArmor، seccomp) تحظر الاستدعاء</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerErrorModal.qml" line="131"/>
        <source>What you can try:</source>
        <translation>ما يمكنك تجربته:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerErrorModal.qml" line="137"/>
        <source>Use a kernel of version 5.10 or later</source>
        <translation>استخدم نواة بالإصدار 5.10 أو أحدث</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerErrorModal.qml" line="138"/>
        <source>Look in the system log for a denied process_madvise and allow it in your security policy</source>
        <translation>ابحث في سجل النظام عن استدعاء process_madvise مرفوض واسمح به في سياسة الأمان</translation>
    </message>
</context>
<context>
    <name>RamCleanerTab</name>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="93"/>
        <source>The RAM cleaner is not offered on this system</source>
        <translation>منظّف الذاكرة غير متاح على هذا النظام</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="94"/>
        <source>This feature is blocked on your system</source>
        <translation>هذه الميزة محظورة على نظامك</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="96"/>
        <source>Quorvel runs without any capability, and Linux manages the memory of your programs itself: nothing needs to change.</source>
        <translation>يعمل Quorvel دون أي صلاحية، ويدير Linux ذاكرة برامجك بنفسه: لا حاجة إلى تغيير أي شيء.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="97"/>
        <source>Quorvel couldn&apos;t access the system resources needed to run it.</source>
        <translation>تعذّر على Quorvel الوصول إلى موارد النظام اللازمة لتشغيلها.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="99"/>
        <source>Want to know why? &lt;a href=&apos;#&apos;&gt;See the details&lt;/a&gt;</source>
        <translation>هل تريد معرفة السبب؟ &lt;a href=&apos;#&apos;&gt;اطّلع على التفاصيل&lt;/a&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="100"/>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>تريد معرفة السبب المحتمل؟ &lt;a href=&apos;#&apos;&gt;اطّلع على الحلول الممكنة&lt;/a&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="144"/>
        <source>Allow list</source>
        <translation>قائمة الاستثناءات</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="158"/>
        <source>Don&apos;t clean these apps</source>
        <translation>لا تنظّف هذه التطبيقات</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="194"/>
        <source>Add App</source>
        <translation>إضافة تطبيق</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="223"/>
        <source>No exceptions added</source>
        <translation>لم تُضَف أي استثناءات</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="224"/>
        <source>Keep your essential apps untouched</source>
        <translation>أبقِ تطبيقاتك الأساسية دون تغيير</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="225"/>
        <source>Prefer not to clean a specific app? &lt;a href=&apos;#&apos;&gt;Add app&lt;/a&gt;</source>
        <translation>تفضّل عدم تنظيف تطبيق معيّن؟ &lt;a href=&apos;#&apos;&gt;إضافة تطبيق&lt;/a&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="244"/>
        <source>Application</source>
        <translation>التطبيق</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="248"/>
        <source>Local</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="339"/>
        <source>Allow list updated!</source>
        <translation>تم تحديث قائمة الاستثناءات!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="340"/>
        <source>%1 was removed.</source>
        <translation>تمت إزالة %1.</translation>
    </message>
</context>
<context>
    <name>RamStatusCard</name>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamStatusCard.qml" line="33"/>
        <source>RAM cleaner</source>
        <translation>منظّف الذاكرة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamStatusCard.qml" line="57"/>
        <source>Boost system performance by clearing unnecessary memory.&lt;br&gt;Useful after extended use or when multiple apps are running.</source>
        <translation>عزّز أداء النظام بتحرير الذاكرة غير الضرورية.&lt;br&gt;مفيد بعد الاستخدام المطوّل أو عند تشغيل عدة تطبيقات.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamStatusCard.qml" line="85"/>
        <source>Needs cleaning</source>
        <translation>يحتاج إلى تنظيف</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamStatusCard.qml" line="121"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamStatusCard.qml" line="178"/>
        <source>Clean</source>
        <translation>تنظيف</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamStatusCard.qml" line="278"/>
        <source>Used</source>
        <translation>المستخدم</translation>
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
        <translation>الحر</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamStatusCard.qml" line="304"/>
        <source>%1 GB total</source>
        <translation>الإجمالي %1 GB</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamStatusCard.qml" line="314"/>
        <source>Memory cleaned successfully</source>
        <translation>تم تنظيف الذاكرة بنجاح</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamStatusCard.qml" line="315"/>
        <source>%1 GB of RAM is now free.</source>
        <translation>أصبح %1 GB من الذاكرة (RAM) متاحًا الآن.</translation>
    </message>
</context>
<context>
    <name>RealTimeMonitoringTab</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="42"/>
        <source>Server Monitoring</source>
        <translation>مراقبة الخوادم</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="89"/>
        <source>Follow the ping variation of your connection in real time.</source>
        <translation>تابع تغيّر البينغ في اتصالك في الوقت الفعلي.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="94"/>
        <source>IP address </source>
        <translation>عنوان IP </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="160"/>
        <source>View logs</source>
        <translation>عرض السجلات</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="182"/>
        <source>All metrics</source>
        <translation>كل المقاييس</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="185"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="257"/>
        <source>Jitter</source>
        <translation>التذبذب</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="188"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="268"/>
        <source>Latency</source>
        <translation>زمن التأخير</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="191"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="279"/>
        <source>Packet loss</source>
        <translation>فقدان الحزم</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="208"/>
        <source>1 min</source>
        <translation>1 دقيقة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="211"/>
        <source>5 min</source>
        <translation>5 دقائق</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="214"/>
        <source>15 min</source>
        <translation>15 دقيقة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="217"/>
        <source>30 min</source>
        <translation>30 دقيقة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="339"/>
        <source>ms | seconds</source>
        <translation>‏ms | ثوانٍ</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="368"/>
        <source>Monitoring disabled</source>
        <translation>المراقبة معطّلة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="369"/>
        <source>Measure your connection without Quorvel. Data will appear.</source>
        <translation>قِس اتصالك دون Quorvel، وستظهر البيانات هنا.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="370"/>
        <source>View servers ping tracking? &lt;a href=&quot;#&quot;&gt; Enable&lt;/a&gt;</source>
        <translation>تريد تتبّع بينغ الخوادم؟ &lt;a href=&quot;#&quot;&gt; تفعيل&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>RegionRemovedLoader</name>
    <message>
        <location filename="../qml/quorvel/content/dialogs/RegionRemovedLoader.qml" line="30"/>
        <source>Your connection to %1 has been paused — select another server</source>
        <translation>تم إيقاف اتصالك بـ %1 مؤقتًا — اختر خادمًا آخر</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/RegionRemovedLoader.qml" line="31"/>
        <source>The server &apos;%1&apos; is currently unavailable. Change the server to keep your connection optimized.</source>
        <translation>الخادم «%1» غير متاح حاليًا. غيّر الخادم ليبقى اتصالك محسّنًا.</translation>
    </message>
</context>
<context>
    <name>RegionSelection</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="28"/>
        <source>World</source>
        <translation>العالم</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="29"/>
        <source>Africa</source>
        <translation>أفريقيا</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="30"/>
        <source>Asia</source>
        <translation>آسيا</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="31"/>
        <source>North America</source>
        <translation>أمريكا الشمالية</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="32"/>
        <source>South America</source>
        <translation>أمريكا الجنوبية</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="33"/>
        <source>Europe</source>
        <translation>أوروبا</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="34"/>
        <source>Oceania</source>
        <translation>أوقيانوسيا</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="45"/>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="131"/>
        <source>Automatic server selection</source>
        <translation>الاختيار التلقائي للخادم</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="46"/>
        <source>Quorvel dynamically selects the most efficient routes for your connection, optimizing it based on the game region, either globally or continentally.</source>
        <translation>يختار Quorvel ديناميكيًا أكفأ المسارات لاتصالك، ويحسّنه بناءً على منطقة اللعبة، على المستوى العالمي أو على مستوى القارة.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="47"/>
        <source>For reduced latency and improved stability without needing to know the game server location.</source>
        <translation>لتأخير أقل واستقرار أفضل دون الحاجة إلى معرفة موقع خادم اللعبة.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="50"/>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="134"/>
        <source>Manual server selection</source>
        <translation>الاختيار اليدوي للخادم</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="51"/>
        <source>You select the Quorvel server closest to the game server to optimize your connection and potentially reduce latency.</source>
        <translation>تختار بنفسك خادم Quorvel الأقرب إلى خادم اللعبة لتحسين اتصالك وربما خفض زمن التأخير.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="52"/>
        <source>For reduced latency and improved stability, or to force a specific region by selecting a nearby server.</source>
        <translation>لتأخير أقل واستقرار أفضل، أو لفرض منطقة محددة باختيار خادم قريب.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="55"/>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="137"/>
        <source>Community server selection</source>
        <translation>اختيار خادم المجتمع</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="56"/>
        <source>Quorvel dynamically selects the most efficient routes for your connection, optimizing it based on the Community server region.</source>
        <translation>يختار Quorvel ديناميكيًا أكفأ المسارات لاتصالك، ويحسّنه بناءً على منطقة خادم المجتمع.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="57"/>
        <source>For reduced latency and improved stability when connecting to a Community server.</source>
        <translation>لتأخير أقل واستقرار أفضل عند الاتصال بخادم مجتمع.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="64"/>
        <source>Select a route for %1</source>
        <translation>اختر مسارًا لـ %1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="73"/>
        <source>When to use it?</source>
        <translation>متى تستخدمه؟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="132"/>
        <source>Choose the region you&apos;re going to play, and we will find our closest server.</source>
        <translation>اختر المنطقة التي ستلعب فيها، وسنجد أقرب خادم لدينا.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="135"/>
        <source>Select one of our servers close to the server you&apos;re going to play.</source>
        <translation>اختر أحد خوادمنا القريبة من الخادم الذي ستلعب عليه.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="138"/>
        <source>Select one of those listed community servers that you want to connect.</source>
        <translation>اختر أحد خوادم المجتمع المدرجة الذي تريد الاتصال به.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="283"/>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="520"/>
        <source>What&apos;s the difference?</source>
        <translation>ما الفرق؟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="398"/>
        <source>Global</source>
        <translation>عالمي</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="398"/>
        <source>Continental</source>
        <translation>قاري</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="448"/>
        <source>Attention.</source>
        <translation>تنبيه.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="449"/>
        <source>To guarantee stability and reduce latency when manually selecting, you must choose the Quorvel server closest to the game server, otherwise the service may lose efficiency.</source>
        <translation>لضمان الاستقرار وخفض زمن التأخير عند الاختيار اليدوي، يجب اختيار خادم Quorvel الأقرب إلى خادم اللعبة، وإلا فقد تقل كفاءة الخدمة.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="533"/>
        <source>Automatic</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="544"/>
        <source>Manual</source>
        <translation>يدوي</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="556"/>
        <source>Community</source>
        <translation>المجتمع</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="568"/>
        <source>Find out more </source>
        <translation>اعرف المزيد في </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="569"/>
        <source>FAQ</source>
        <translation>الأسئلة الشائعة</translation>
    </message>
</context>
<context>
    <name>RequestGamePopup</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="270"/>
        <source>Request a new game/app</source>
        <translation>طلب لعبة/تطبيق جديد</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="290"/>
        <source>Official</source>
        <translation>رسمي</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="298"/>
        <source>Private server</source>
        <translation>خادم خاص</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="330"/>
        <source>Insert info</source>
        <translation>أدخل المعلومات</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="348"/>
        <source>Official name *</source>
        <translation>الاسم الرسمي *</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="349"/>
        <source>Please enter a valid official name</source>
        <translation>يُرجى إدخال اسم رسمي صالح</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="359"/>
        <source>Private server name *</source>
        <translation>اسم الخادم الخاص *</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="360"/>
        <source>Please enter a valid server name</source>
        <translation>يُرجى إدخال اسم خادم صالح</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="371"/>
        <source>Private server website *</source>
        <translation>موقع الخادم الخاص *</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="372"/>
        <source>Official website *</source>
        <translation>الموقع الرسمي *</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="373"/>
        <source>Please enter the complete URL, including http:// or https://</source>
        <translation>يُرجى إدخال عنوان URL كاملًا، بما في ذلك http:// أو https://</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="411"/>
        <source>Regional block</source>
        <translation>حظر إقليمي</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="444"/>
        <source> Can’t access the game because of your location? That’s a regional block.&lt;br&gt;Check this if access is restricted by region.&lt;br&gt;You can add more info below (e.g. Japan only)</source>
        <translation> لا يمكنك الوصول إلى اللعبة بسبب موقعك؟ هذا حظر إقليمي.&lt;br&gt;حدّد هذا الخيار إذا كان الوصول مقيدًا حسب المنطقة.&lt;br&gt;يمكنك إضافة مزيد من المعلومات أدناه (مثلًا: اليابان فقط)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="456"/>
        <source>Enter additional info (Optional)</source>
        <translation>أدخل معلومات إضافية (اختياري)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="487"/>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="513"/>
        <source>Pick a running process</source>
        <translation>اختر عملية قيد التشغيل</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="487"/>
        <source>Help us identify the game/app</source>
        <translation>ساعدنا على التعرّف على اللعبة/التطبيق</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="497"/>
        <source>Keep the game/app open so that it appears in the selection list.</source>
        <translation>أبقِ اللعبة/التطبيق مفتوحًا ليظهر في قائمة الاختيار.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="506"/>
        <source>I don&apos;t have it installed on my device</source>
        <translation>ليس مثبّتًا على جهازي</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="583"/>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="652"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="738"/>
        <source>Processing request</source>
        <translation>جارٍ معالجة الطلب</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="751"/>
        <source>Request</source>
        <translation>طلب</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="768"/>
        <source>Pick a running process to continue.</source>
        <translation>اختر عملية قيد التشغيل للمتابعة.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="768"/>
        <source>Fill in all required fields to continue</source>
        <translation>املأ جميع الحقول المطلوبة للمتابعة</translation>
    </message>
</context>
<context>
    <name>ResultsPage</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="54"/>
        <source>DNS Resolution</source>
        <translation>تحليل DNS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="60"/>
        <source>Protocol Latency</source>
        <translation>تأخير البروتوكولات</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="66"/>
        <source>Connection Performance</source>
        <translation>أداء الاتصال</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="72"/>
        <source>Data Routing</source>
        <translation>توجيه البيانات</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="247"/>
        <source>Network analyzer</source>
        <translation>محلل الشبكة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="254"/>
        <source>Connection diagnostic</source>
        <translation>تشخيص الاتصال</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="305"/>
        <source>Scanner failed: %1</source>
        <translation>فشل الماسح: %1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="306"/>
        <source>Scanner failed!</source>
        <translation>فشل الماسح!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="327"/>
        <source>Completed before it: %1</source>
        <translation>ما اكتمل قبله: %1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="328"/>
        <source>No test completed before it.</source>
        <translation>لم يكتمل أي اختبار قبله.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="377"/>
        <source>Last result</source>
        <translation>آخر نتيجة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="377"/>
        <source>Result from history</source>
        <translation>نتيجة من السجل</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="408"/>
        <source>Internet Provider</source>
        <translation>مزوّد الإنترنت</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="417"/>
        <source>IP address</source>
        <translation>عنوان IP</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="426"/>
        <source>User location</source>
        <translation>موقع المستخدم</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="478"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="479"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="510"/>
        <source>Activity</source>
        <translation>النشاط</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="480"/>
        <source>Shows how your connection performs across various activities even during heavy network usage.</source>
        <translation>يعرض أداء اتصالك في أنشطة مختلفة حتى أثناء الاستخدام الكثيف للشبكة.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="481"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="611"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="695"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1326"/>
        <source>Performance</source>
        <translation>الأداء</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="482"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="696"/>
        <source>Metrics:</source>
        <translation>المقاييس:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="483"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="515"/>
        <source>Web browsing</source>
        <translation>تصفح الويب</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="484"/>
        <source>Download: &gt; 2 Mb/s | Upload: &gt; 100 Kb/s | Latency: &amp;lt; 500 ms</source>
        <translation>التنزيل: &gt; 2 Mb/s | الرفع: &gt; 100 Kb/s | زمن التأخير: &amp;lt; 500 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="485"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="515"/>
        <source>Audio calls</source>
        <translation>المكالمات الصوتية</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="486"/>
        <source>Download: &gt; 100 Kb/s | Upload: &gt; 100 Kb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>التنزيل: &gt; 100 Kb/s | الرفع: &gt; 100 Kb/s | زمن التأخير (المئين 95): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="487"/>
        <source>4K video streaming</source>
        <translation>بث فيديو 4K</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="488"/>
        <source>Download: &gt; 25 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>التنزيل: &gt; 25 Mb/s | زمن التأخير (المئين 95): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="489"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="516"/>
        <source>Video conferencing</source>
        <translation>مؤتمرات الفيديو</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="491"/>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 5 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>التنزيل: &gt; 10 Mb/s | الرفع: &gt; 5 Mb/s | زمن التأخير (المئين 95): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="492"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="516"/>
        <source>Low latency gaming</source>
        <translation>ألعاب بزمن تأخير منخفض</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="494"/>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 3 Mb/s | Latency (95th percentile): &amp;lt; 40 ms</source>
        <translation>التنزيل: &gt; 10 Mb/s | الرفع: &gt; 3 Mb/s | زمن التأخير (المئين 95): &amp;lt; 40 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="515"/>
        <source>4k video streaming</source>
        <translation>بث فيديو 4K</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="532"/>
        <source>Under ideal conditions</source>
        <translation>في الظروف المثالية</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="535"/>
        <source>Under load conditions</source>
        <translation>تحت الضغط</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="608"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="609"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="961"/>
        <source>Latency</source>
        <translation>زمن التأخير</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="610"/>
        <source>Shows how long it takes for data to travel between your device and the server. The lower the latency, the faster your connection responds.</source>
        <translation>يعرض الوقت الذي تستغرقه البيانات للانتقال بين جهازك والخادم. كلما انخفض زمن التأخير، زادت سرعة استجابة اتصالك.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="616"/>
        <source>No load</source>
        <translation>دون ضغط</translation>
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
        <translation>تحت الضغط (التنزيل)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="629"/>
        <source>Under load (Upload)</source>
        <translation>تحت الضغط (الرفع)</translation>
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
        <translation>يعرض كيفية تعامل اتصالك مع حركة البيانات الكثيفة. كلما قلّت زيادة زمن التأخير، زاد الاستقرار.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="697"/>
        <source>A+</source>
        <translation>A+</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="697"/>
        <source>Latency increase &amp;lt; 5 ms</source>
        <translation>زيادة التأخير &amp;lt; 5 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="698"/>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="698"/>
        <source>Latency increase &amp;lt; 30 ms</source>
        <translation>زيادة التأخير &amp;lt; 30 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="699"/>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="699"/>
        <source>Latency increase &amp;lt; 60 ms</source>
        <translation>زيادة التأخير &amp;lt; 60 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="700"/>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="700"/>
        <source>Latency increase &amp;lt; 200 ms</source>
        <translation>زيادة التأخير &amp;lt; 200 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="701"/>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="701"/>
        <source>Latency increase &amp;lt; 400 ms</source>
        <translation>زيادة التأخير &amp;lt; 400 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="702"/>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="702"/>
        <source>Latency increase &gt;= 400 ms</source>
        <translation>زيادة التأخير &gt;= 400 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="733"/>
        <source>Download</source>
        <translation>التنزيل</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="734"/>
        <source>The speed at which you receive data from the internet, like when downloading files or streaming videos. The higher the speed, the faster you can access online content.</source>
        <translation>السرعة التي تتلقى بها البيانات من الإنترنت، كما عند تنزيل الملفات أو مشاهدة مقاطع الفيديو. كلما زادت السرعة، وصلت إلى المحتوى عبر الإنترنت أسرع.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="754"/>
        <source>Upload</source>
        <translation>الرفع</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="755"/>
        <source>The speed at which you send data to the internet, such as uploading files or streaming live videos. A higher upload speed means faster uploads.</source>
        <translation>السرعة التي ترسل بها البيانات إلى الإنترنت، كما عند رفع الملفات أو البث المباشر. تعني سرعة الرفع الأعلى عمليات رفع أسرع.</translation>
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
        <translation>‏UDP بروتوكول يُستخدم لإرسال البيانات بسرعة دون التحقق من وصول كل جزء بشكل صحيح. إنه مثالي للأنشطة التي تحتاج إلى السرعة وتتحمل خسائر بسيطة، مثل الألعاب عبر الإنترنت والبث المباشر.</translation>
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
        <translation>يضمن TCP وصول جميع البيانات بأمان وبالترتيب الصحيح. إنه أكثر موثوقية لكنه أبطأ قليلًا من UDP، ما يجعله مثاليًا لأنشطة مثل تصفح الويب أو تنزيل الملفات.</translation>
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
        <translation>‏ICMP بروتوكول يُستخدم لفحص حالة الشبكة، كما عند إرسال «ping» لاختبار اتصالك. لا يُستخدم لنقل البيانات مثل UDP وTCP، لكنه يساعد على تشخيص مشكلات الشبكة.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="840"/>
        <source>Timeout</source>
        <translation>انتهت المهلة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="846"/>
        <source>Low</source>
        <translation>منخفض</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="852"/>
        <source>Medium</source>
        <translation>متوسط</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="858"/>
        <source>High</source>
        <translation>مرتفع</translation>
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
        <translation>إحصاءات MTR</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="901"/>
        <source>Shows the different stages your connection goes through to reach the server. It helps you check for any slowdowns or data loss along the way.</source>
        <translation>يعرض المراحل المختلفة التي يمر بها اتصالك للوصول إلى الخادم، ويساعدك على اكتشاف أي تباطؤ أو فقدان للبيانات على طول الطريق.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="902"/>
        <source>Routing</source>
        <translation>التوجيه</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="917"/>
        <source>Host</source>
        <translation>المضيف</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="974"/>
        <source>Latency (also known as ping) is the time it takes data to travel from your device to the server and back. Lower latency means faster response times.</source>
        <translation>زمن التأخير (المعروف أيضًا بالبينغ) هو الوقت الذي تستغرقه البيانات للانتقال من جهازك إلى الخادم والعودة. يعني انخفاض زمن التأخير استجابة أسرع.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1023"/>
        <source>Loss</source>
        <translation>الفقد</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1027"/>
        <source>Sent</source>
        <translation>المرسلة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1031"/>
        <source>Received</source>
        <translation>المستلمة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1035"/>
        <source>Best</source>
        <translation>الأفضل</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1039"/>
        <source>Average</source>
        <translation>المتوسط</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1043"/>
        <source>Worst</source>
        <translation>الأسوأ</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1047"/>
        <source>Last</source>
        <translation>الأخير</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1103"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1104"/>
        <source>DNS server status</source>
        <translation>حالة خادم DNS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1105"/>
        <source>DNS translates the website addresses you access. Here, you can see how fast your DNS server responds, indicating if it&apos;s working properly and at a good speed.</source>
        <translation>يترجم DNS عناوين المواقع التي تزورها. هنا يمكنك معرفة مدى سرعة استجابة خادم DNS لديك، وما إذا كان يعمل بشكل صحيح وبسرعة جيدة.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1106"/>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1117"/>
        <source>Server</source>
        <translation>الخادم</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1121"/>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1125"/>
        <source>Average response</source>
        <translation>متوسط الاستجابة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1129"/>
        <source>Location</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1193"/>
        <source>Unresponsive</source>
        <translation>لا يستجيب</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1197"/>
        <source>Slowest</source>
        <translation>الأبطأ</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1201"/>
        <source>Fastest</source>
        <translation>الأسرع</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1330"/>
        <source>%1 Mb/s</source>
        <translation>%1 Mb/s</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1352"/>
        <source>Data Used:</source>
        <translation>البيانات المستخدمة:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1357"/>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1363"/>
        <source>Average Ping:</source>
        <translation>متوسط البينغ:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1374"/>
        <source>Jitter:</source>
        <translation>التذبذب:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1410"/>
        <source>Protocol</source>
        <translation>البروتوكول</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1413"/>
        <source>Jitter</source>
        <translation>التذبذب</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1422"/>
        <source>Average latency</source>
        <translation>متوسط زمن التأخير</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1435"/>
        <source>Packet</source>
        <translation>الحزم</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1447"/>
        <source>Number of packets sent and received.</source>
        <translation>عدد الحزم المرسلة والمستلمة.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1489"/>
        <source>Packet loss</source>
        <translation>فقدان الحزم</translation>
    </message>
</context>
<context>
    <name>RouteApply</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RouteApply.js" line="15"/>
        <source>Routes could not be applied.</source>
        <translation>تعذّر تطبيق المسارات.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RouteApply.js" line="19"/>
        <source>Routes applied successfully!</source>
        <translation>تم تطبيق المسارات بنجاح!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RouteApply.js" line="20"/>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>شغّل اللعبة واستمتع باتصال مستقر.</translation>
    </message>
</context>
<context>
    <name>RouteDetails</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/RouteDetails.qml" line="18"/>
        <source>Quorvel server</source>
        <translation>خادم Quorvel</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/RouteDetails.qml" line="18"/>
        <source>Network Interface</source>
        <translation>واجهة الشبكة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/RouteDetails.qml" line="18"/>
        <source>Duration</source>
        <translation>المدة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/RouteDetails.qml" line="18"/>
        <source>Sent</source>
        <translation>المرسلة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/RouteDetails.qml" line="19"/>
        <source>Received</source>
        <translation>المستلمة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/RouteDetails.qml" line="19"/>
        <source>Jitter</source>
        <translation>التذبذب</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/RouteDetails.qml" line="19"/>
        <source>Average ping</source>
        <translation>متوسط البينغ</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/RouteDetails.qml" line="19"/>
        <source>Lower ping</source>
        <translation>أدنى بينغ</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/RouteDetails.qml" line="19"/>
        <source>Higher ping</source>
        <translation>أعلى بينغ</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/RouteDetails.qml" line="20"/>
        <source>Last ping</source>
        <translation>آخر بينغ</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/RouteDetails.qml" line="20"/>
        <source>Packet loss</source>
        <translation>فقدان الحزم</translation>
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
        <translation>متصل</translation>
    </message>
    <message>
        <location filename="../models/routes_details_model.cpp" line="108"/>
        <source>Lost</source>
        <translation>مفقود</translation>
    </message>
    <message>
        <location filename="../models/routes_details_model.cpp" line="141"/>
        <source>All</source>
        <translation>الكل</translation>
    </message>
</context>
<context>
    <name>ScannerCard</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerCard.qml" line="56"/>
        <source>Requirement</source>
        <translation>المتطلبات</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerCard.qml" line="129"/>
        <source>Learn more</source>
        <translation>اعرف المزيد</translation>
    </message>
</context>
<context>
    <name>ScannerFinishModal</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerFinishModal.qml" line="77"/>
        <source>Share on social media.</source>
        <translation>شاركها على وسائل التواصل الاجتماعي.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerFinishModal.qml" line="86"/>
        <source>SHOW IT OFF!</source>
        <translation>تباهَ بها!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerFinishModal.qml" line="98"/>
        <source>Great stats?</source>
        <translation>إحصاءات رائعة؟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerFinishModal.qml" line="98"/>
        <source>Flex it!</source>
        <translation>استعرضها!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerFinishModal.qml" line="99"/>
        <source>Connection issues?</source>
        <translation>مشكلات في الاتصال؟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerFinishModal.qml" line="99"/>
        <source>Let your friends know!</source>
        <translation>أخبر أصدقاءك!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerFinishModal.qml" line="100"/>
        <source>Unstable gameplay?</source>
        <translation>لعب غير مستقر؟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerFinishModal.qml" line="100"/>
        <source>Optimize with Quorvel!</source>
        <translation>حسّنه مع Quorvel!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerFinishModal.qml" line="159"/>
        <source>Export result</source>
        <translation>تصدير النتيجة</translation>
    </message>
</context>
<context>
    <name>ScannerHistoryPopup</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerHistoryPopup.qml" line="88"/>
        <source>History</source>
        <translation>السجل</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerHistoryPopup.qml" line="96"/>
        <source>Past scanner results</source>
        <translation>نتائج الماسح السابقة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerHistoryPopup.qml" line="35"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerHistoryPopup.qml" line="235"/>
        <source>Failed</source>
        <translation>فشل</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerHistoryPopup.qml" line="251"/>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerHistoryPopup.qml" line="255"/>
        <source>Protocol</source>
        <translation>البروتوكول</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerHistoryPopup.qml" line="259"/>
        <source>Performance</source>
        <translation>الأداء</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerHistoryPopup.qml" line="263"/>
        <source>Routing</source>
        <translation>التوجيه</translation>
    </message>
</context>
<context>
    <name>ScannerRunningModal</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="21"/>
        <source>Verifying DNS Resolution</source>
        <translation>جارٍ التحقق من تحليل DNS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="24"/>
        <source>Checking DNS server response time...</source>
        <translation>جارٍ فحص زمن استجابة خادم DNS...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="26"/>
        <source>Measuring average DNS resolution speed...</source>
        <translation>جارٍ قياس متوسط سرعة تحليل DNS...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="28"/>
        <source>Assessing server location...</source>
        <translation>جارٍ تقييم موقع الخادم...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="33"/>
        <source>Checking Protocol Latency</source>
        <translation>جارٍ فحص تأخير البروتوكولات</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="36"/>
        <source>Measuring jitter to assess data transmission...</source>
        <translation>جارٍ قياس التذبذب لتقييم نقل البيانات...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="38"/>
        <source>Checking average latency for each protocol...</source>
        <translation>جارٍ فحص متوسط زمن التأخير لكل بروتوكول...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="40"/>
        <source>Tracking packet transmission rates...</source>
        <translation>جارٍ تتبّع معدلات نقل الحزم...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="42"/>
        <source>Measuring packet loss to detect connection...</source>
        <translation>جارٍ قياس فقدان الحزم لفحص الاتصال...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="47"/>
        <source>Measuring Connection Performance</source>
        <translation>جارٍ قياس أداء الاتصال</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="50"/>
        <source>Measuring bufferbloat ...</source>
        <translation>جارٍ قياس Bufferbloat...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="52"/>
        <source>Checking latency under no load, download, and upload...</source>
        <translation>جارٍ فحص زمن التأخير دون ضغط وأثناء التنزيل والرفع...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="54"/>
        <source>Analyzing performance for browsing, calls, and gaming...</source>
        <translation>جارٍ تحليل الأداء للتصفح والمكالمات والألعاب...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="56"/>
        <source>Measuring download speed for data transfer...</source>
        <translation>جارٍ قياس سرعة التنزيل...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="58"/>
        <source>Verifying upload speed...</source>
        <translation>جارٍ التحقق من سرعة الرفع...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="63"/>
        <source>Analyzing Data Routing</source>
        <translation>جارٍ تحليل توجيه البيانات</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="66"/>
        <source>Measuring each route&apos;s latency...</source>
        <translation>جارٍ قياس زمن تأخير كل مسار...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="68"/>
        <source>Tracking packet loss at each hop...</source>
        <translation>جارٍ تتبّع فقدان الحزم عند كل عقدة...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="70"/>
        <source>Monitoring sent and received data...</source>
        <translation>جارٍ مراقبة البيانات المرسلة والمستلمة...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="72"/>
        <source>Evaluating response times...</source>
        <translation>جارٍ تقييم أزمنة الاستجابة...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="74"/>
        <source>Identifying routes with high latency...</source>
        <translation>جارٍ تحديد المسارات ذات التأخير المرتفع...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="79"/>
        <source>Scanner completed</source>
        <translation>اكتمل الفحص</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="82"/>
        <source>Check out your results now</source>
        <translation>اطّلع على نتائجك الآن</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="92"/>
        <source>Fetching configuration...</source>
        <translation>جارٍ جلب الإعدادات...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="93"/>
        <source>Fetching servers list...</source>
        <translation>جارٍ جلب قائمة الخوادم...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="94"/>
        <source>Selecting best server based on ping...</source>
        <translation>جارٍ اختيار أفضل خادم حسب البينغ...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="95"/>
        <source>Starting bufferbloat test...</source>
        <translation>جارٍ بدء اختبار Bufferbloat...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="96"/>
        <source>Starting download test...</source>
        <translation>جارٍ بدء اختبار التنزيل...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="97"/>
        <source>Testing download speed...</source>
        <translation>جارٍ اختبار سرعة التنزيل...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="98"/>
        <source>Starting upload test...</source>
        <translation>جارٍ بدء اختبار الرفع...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="99"/>
        <source>Testing upload speed...</source>
        <translation>جارٍ اختبار سرعة الرفع...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="326"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="337"/>
        <source>Scanner failed!</source>
        <translation>فشل الماسح!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="407"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="446"/>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="446"/>
        <source>View results</source>
        <translation>عرض النتائج</translation>
    </message>
</context>
<context>
    <name>ScannerSelection</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="15"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="60"/>
        <source>What do you want to analyze?</source>
        <translation>ما الذي تريد تحليله؟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="61"/>
        <source>Select which aspects of your internet connection to analyze. Uncheck any you don’t need, or keep all selected for a full network diagnostic.</source>
        <translation>اختر جوانب اتصالك بالإنترنت التي تريد تحليلها. ألغِ تحديد ما لا تحتاجه، أو أبقِ الكل محددًا لتشخيص كامل للشبكة.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="95"/>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="168"/>
        <source>Verify DNS Resolution</source>
        <translation>التحقق من تحليل DNS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="169"/>
        <source>Check if your current DNS server is working. It ensures fast, secure access to game servers.</source>
        <translation>تحقق مما إذا كان خادم DNS الحالي يعمل. فهو يضمن وصولًا سريعًا وآمنًا إلى خوادم الألعاب.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="170"/>
        <source>DNS Resolution</source>
        <translation>تحليل DNS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="171"/>
        <source>When you start a game, your device instantly converts domain names into IP addresses, connecting you to game servers seamlessly.

Fast DNS resolution ensures you stay in the game without delays.

It&apos;s crucial for a smooth gaming experience where every second counts.</source>
        <translation>عند بدء لعبة، يحوّل جهازك أسماء النطاقات فورًا إلى عناوين IP، ويوصلك بخوادم اللعبة بسلاسة.

يضمن تحليل DNS السريع بقاءك في اللعبة دون تأخير.

وهو أمر حاسم لتجربة لعب سلسة تُحسب فيها كل ثانية.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="182"/>
        <source>Measure Connection Performance</source>
        <translation>قياس أداء الاتصال</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="183"/>
        <source>Check your connection speed and evaluate the key factors that influence its quality to ensure fast, lag-free, and smooth gameplay.</source>
        <translation>افحص سرعة اتصالك وقيّم العوامل الرئيسية المؤثرة في جودته لضمان لعب سريع وسلس وخالٍ من التقطّع.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="184"/>
        <source>Connection Speed</source>
        <translation>سرعة الاتصال</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="185"/>
        <source>Connection speed measures how fast data travels from your device to game servers.

Higher speed means smoother gameplay, with your actions registering in real-time.

Throughput checks how well your connection handles large volumes of data during intense matches, keeping you ahead.</source>
        <translation>تقيس سرعة الاتصال مدى سرعة انتقال البيانات من جهازك إلى خوادم الألعاب.

تعني السرعة الأعلى لعبًا أكثر سلاسة، إذ تُسجَّل حركاتك في الوقت الفعلي.

يفحص معدل النقل مدى قدرة اتصالك على التعامل مع كميات كبيرة من البيانات أثناء المباريات الحماسية، ليبقيك في المقدمة.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="202"/>
        <source>Check Protocol Latency</source>
        <translation>فحص تأخير البروتوكولات</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="203"/>
        <source>Evaluate connection stability and performance in UDP, TCP, and ICMP protocols by measuring latency, jitter, and packet loss.</source>
        <translation>قيّم استقرار الاتصال وأداءه في بروتوكولات UDP وTCP وICMP عبر قياس زمن التأخير والتذبذب وفقدان الحزم.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="204"/>
        <source>Connection Quality</source>
        <translation>جودة الاتصال</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="205"/>
        <source>Connection quality isn’t just about speed—it’s also about reliability and consistency.

Low ping leads to faster response times.

Packet loss checks ensure your data reaches the server, preventing disconnects.

Jitter and bufferbloat measurements ensure your connection remains stable, keeping your gameplay smooth and steady.</source>
        <translation>لا تتعلق جودة الاتصال بالسرعة فقط، بل بالموثوقية والثبات أيضًا.

يؤدي البينغ المنخفض إلى استجابة أسرع.

يضمن فحص فقدان الحزم وصول بياناتك إلى الخادم، ما يمنع انقطاع الاتصال.

تضمن قياسات التذبذب وBufferbloat بقاء اتصالك مستقرًا، ليظل لعبك سلسًا وثابتًا.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="215"/>
        <source>Analyze Data Routing</source>
        <translation>تحليل توجيه البيانات</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="216"/>
        <source>Examine your data path for bottlenecks. Also, monitor the connection between network locations.</source>
        <translation>افحص مسار بياناتك بحثًا عن الاختناقات، وراقب أيضًا الاتصال بين مواقع الشبكة.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="217"/>
        <source>Data Routing</source>
        <translation>توجيه البيانات</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="218"/>
        <source>Data routing maps the journey your data takes to and from game servers, keeping your connection smooth and lag-free.

Tools like MTR track this path, spotting any bottlenecks that could slow you down.

By optimizing these routes, we reduce delays, ensuring fluid and responsive gameplay.</source>
        <translation>يرسم توجيه البيانات الرحلة التي تقطعها بياناتك من خوادم الألعاب وإليها، ليبقى اتصالك سلسًا وخاليًا من التقطّع.

تتتبّع أدوات مثل MTR هذا المسار وترصد أي اختناقات قد تُبطئك.

ومن خلال تحسين هذه المسارات، نقلل التأخير لضمان لعب سلس وسريع الاستجابة.</translation>
    </message>
</context>
<context>
    <name>ScannerTab</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerTab.qml" line="80"/>
        <source>Export completed!</source>
        <translation>اكتمل التصدير!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerTab.qml" line="80"/>
        <source>Scanner result saved as PNG.</source>
        <translation>تم حفظ نتيجة الماسح بصيغة PNG.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerTab.qml" line="113"/>
        <source>Connection diagnostic</source>
        <translation>تشخيص الاتصال</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerTab.qml" line="138"/>
        <source>Scan your network to identify potential issues and analyze performance.</source>
        <translation>افحص شبكتك لاكتشاف المشكلات المحتملة وتحليل الأداء.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerTab.qml" line="182"/>
        <source>Export Result</source>
        <translation>تصدير النتيجة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerTab.qml" line="184"/>
        <source>PNG files (*.png)</source>
        <translation>ملفات PNG (*.png)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerTab.qml" line="232"/>
        <source>View history</source>
        <translation>عرض السجل</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerTab.qml" line="285"/>
        <source>Run scanner</source>
        <translation>تشغيل الماسح</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerTab.qml" line="347"/>
        <source>No scanner run yet</source>
        <translation>لم يُشغَّل الماسح بعد</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerTab.qml" line="348"/>
        <source>Run scanner to analyze your connection without Quorvel. Data will appear.</source>
        <translation>شغّل الماسح لتحليل اتصالك دون Quorvel، وستظهر البيانات هنا.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerTab.qml" line="349"/>
        <source>Ready to start? &lt;a href=&quot;#&quot;&gt;Run scanner&lt;/a&gt;</source>
        <translation>جاهز للبدء؟ &lt;a href=&quot;#&quot;&gt;تشغيل الماسح&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>Scripts</name>
    <message>
        <location filename="../qml/quorvel/content/Scripts.js" line="27"/>
        <source>Game</source>
        <translation>لعبة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/Scripts.js" line="28"/>
        <source>Browser</source>
        <translation>المتصفح</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/Scripts.js" line="29"/>
        <source>Voice</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/Scripts.js" line="30"/>
        <source>Launcher</source>
        <translation>المشغّل</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/Scripts.js" line="31"/>
        <source>Streaming</source>
        <translation>البث</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/Scripts.js" line="32"/>
        <source>Emulator</source>
        <translation>المحاكي</translation>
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
        <translation>جارٍ التحقق من صلاحية وصولك</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/Scripts.js" line="188"/>
        <source>Please wait or &lt;a href=&quot;%1&quot;&gt; proceed without auto-login &lt;/a&gt;</source>
        <translation>يُرجى الانتظار أو &lt;a href=&quot;%1&quot;&gt; المتابعة دون تسجيل الدخول التلقائي &lt;/a&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/Scripts.js" line="339"/>
        <source>interface_order_%1</source>
        <translation>المرتبة %1</translation>
    </message>
</context>
<context>
    <name>ServerCardComponent</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="98"/>
        <source>Something went wrong!</source>
        <translation>حدث خطأ ما!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="99"/>
        <source>Unable to add this server. Please try again or contact support.</source>
        <translation>تعذّرت إضافة هذا الخادم. يُرجى المحاولة مرة أخرى أو التواصل مع الدعم.</translation>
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
        <translation>جارٍ التحميل...</translation>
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
        <translation>البينغ</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="365"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="386"/>
        <source>Average</source>
        <translation>المتوسط</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="368"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="389"/>
        <source>Lowest</source>
        <translation>الأدنى</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="371"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="392"/>
        <source>Highest</source>
        <translation>الأعلى</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="374"/>
        <source>Packet Loss</source>
        <translation>فقدان الحزم</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="375"/>
        <source>Rate</source>
        <translation>النسبة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="376"/>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="384"/>
        <source>Jitter</source>
        <translation>التذبذب</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="395"/>
        <source>Spikes</source>
        <translation>القفزات</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="396"/>
        <source>Count</source>
        <translation>العدد</translation>
    </message>
</context>
<context>
    <name>ServerCardsRow</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardsRow.qml" line="181"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardsRow.qml" line="332"/>
        <source>Add Server</source>
        <translation>إضافة خادم</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardsRow.qml" line="208"/>
        <source>ICMP (Default)</source>
        <translation>‏ICMP (افتراضي)</translation>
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
        <translation>أدخل المضيف أو عنوان IP للخادم</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardsRow.qml" line="374"/>
        <source>Error!</source>
        <translation>خطأ!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardsRow.qml" line="384"/>
        <source>Host already under monitoring.</source>
        <translation>المضيف قيد المراقبة بالفعل.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardsRow.qml" line="398"/>
        <source>Try a different host or IP Address. &lt;a href=&quot;#&quot;&gt;Try again&lt;/a&gt;</source>
        <translation>جرّب مضيفًا أو عنوان IP مختلفًا. &lt;a href=&quot;#&quot;&gt;حاول مرة أخرى&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ServersDropdown</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="30"/>
        <source>North America</source>
        <translation>أمريكا الشمالية</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="31"/>
        <source>Europe</source>
        <translation>أوروبا</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="32"/>
        <source>Asia</source>
        <translation>آسيا</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="33"/>
        <source>South America</source>
        <translation>أمريكا الجنوبية</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="34"/>
        <source>Africa</source>
        <translation>أفريقيا</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="35"/>
        <source>Oceania</source>
        <translation>أوقيانوسيا</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="80"/>
        <source>CUSTOM REGIONS</source>
        <translation>المناطق المخصصة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="81"/>
        <source>REGIONS</source>
        <translation>المناطق</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="81"/>
        <source>SERVERS</source>
        <translation>الخوادم</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="120"/>
        <source>Update ping</source>
        <translation>تحديث البينغ</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="125"/>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="212"/>
        <source>Search for a server</source>
        <translation>ابحث عن خادم</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="214"/>
        <source>Search for a custom region</source>
        <translation>ابحث عن منطقة مخصصة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="214"/>
        <source>Search for a region</source>
        <translation>ابحث عن منطقة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="360"/>
        <source>RESULTS</source>
        <translation>النتائج</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="389"/>
        <source>No results</source>
        <translation>لا توجد نتائج</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="391"/>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>لم نتمكن من العثور على «%1».</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="393"/>
        <source>Not what you hoped for?</source>
        <translation>ليس ما كنت تأمله؟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="393"/>
        <source>Help Center</source>
        <translation>مركز المساعدة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="549"/>
        <source>(Recommended)</source>
        <translation>(موصى به)</translation>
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
        <translation>البرامج</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/SideMenu.qml" line="37"/>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/SideMenu.qml" line="42"/>
        <source>Games</source>
        <translation>الألعاب</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/SideMenu.qml" line="47"/>
        <source>Browser</source>
        <translation>المتصفح</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/SideMenu.qml" line="52"/>
        <source>Voice</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/SideMenu.qml" line="57"/>
        <source>Launcher</source>
        <translation>المشغّل</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/SideMenu.qml" line="62"/>
        <source>Streaming</source>
        <translation>البث</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/SideMenu.qml" line="67"/>
        <source>Emulator</source>
        <translation>المحاكي</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Sidebar.qml" line="34"/>
        <source>Home</source>
        <translation>الرئيسية</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Sidebar.qml" line="43"/>
        <source>Connections</source>
        <translation>الاتصالات</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Sidebar.qml" line="52"/>
        <source>Library</source>
        <translation>المكتبة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Sidebar.qml" line="61"/>
        <source>Community servers</source>
        <translation>خوادم المجتمع</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Sidebar.qml" line="71"/>
        <source>Network Analyzer</source>
        <translation>محلل الشبكة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Sidebar.qml" line="80"/>
        <source>PC Boost</source>
        <translation>تعزيز الكمبيوتر</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Sidebar.qml" line="90"/>
        <location filename="../qml/quorvel/content/views/Shared/SidebarModelDelegate.qml" line="32"/>
        <source>Multi internet</source>
        <translation>الإنترنت المتعدد</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Sidebar.qml" line="99"/>
        <source>Traffic Shaper</source>
        <translation>منظّم حركة البيانات</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Sidebar.qml" line="109"/>
        <source>General Settings</source>
        <translation>الإعدادات العامة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Sidebar.qml" line="119"/>
        <source>Help Center</source>
        <translation>مركز المساعدة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Sidebar.qml" line="275"/>
        <source>Profile</source>
        <translation>الملف الشخصي</translation>
    </message>
</context>
<context>
    <name>StackRightOnboarding</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/StackRightOnboarding.qml" line="15"/>
        <source>See how &lt;font color=&apos;#EBECED&apos;&gt; your connection &lt;/font&gt; performs &lt;font color=&apos;#EBECED&apos;&gt;without Quorvel.&lt;/font&gt;</source>
        <translation>اكتشف كيف يعمل &lt;font color=&apos;#EBECED&apos;&gt; اتصالك &lt;/font&gt; &lt;font color=&apos;#EBECED&apos;&gt;دون Quorvel.&lt;/font&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/StackRightOnboarding.qml" line="16"/>
        <source>Move forward to &lt;font color=&apos;#EBECED&apos;&gt;discover &lt;/font&gt; the issues &lt;font color=&apos;#EBECED&apos;&gt;we can help you &lt;/font&gt; identify with our &lt;font color=&apos;#EBECED&apos;&gt;three powerful tools &lt;/font&gt; for &lt;font color=&apos;#EBECED&apos;&gt;free.&lt;/font&gt;</source>
        <translation>تقدّم إلى الأمام &lt;font color=&apos;#EBECED&apos;&gt;لتكتشف &lt;/font&gt; المشكلات التي &lt;font color=&apos;#EBECED&apos;&gt;يمكننا مساعدتك &lt;/font&gt; على رصدها عبر &lt;font color=&apos;#EBECED&apos;&gt;ثلاث أدوات قوية &lt;/font&gt; &lt;font color=&apos;#EBECED&apos;&gt;مجانًا.&lt;/font&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/StackRightOnboarding.qml" line="19"/>
        <source>Not sure what&apos;s &lt;font color=&apos;#EBECED&apos;&gt;slowing down&lt;/font&gt; your &lt;font color=&apos;#EBECED&apos;&gt;internet?&lt;/font&gt;</source>
        <translation>لا تعرف ما الذي &lt;font color=&apos;#EBECED&apos;&gt;يُبطئ&lt;/font&gt; &lt;font color=&apos;#EBECED&apos;&gt;الإنترنت لديك؟&lt;/font&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/StackRightOnboarding.qml" line="20"/>
        <source>Lost in &lt;font color=&apos;#EBECED&apos;&gt;technical details &lt;/font&gt;trying to &lt;font color=&apos;#EBECED&apos;&gt;understand your connection&lt;/font&gt;?</source>
        <translation>تائه في &lt;font color=&apos;#EBECED&apos;&gt;التفاصيل التقنية &lt;/font&gt;وأنت تحاول &lt;font color=&apos;#EBECED&apos;&gt;فهم اتصالك&lt;/font&gt;؟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/StackRightOnboarding.qml" line="23"/>
        <source>Can your &lt;font color=&apos;#EBECED&apos;&gt;internet &lt;/font&gt; plan &lt;font color=&apos;#EBECED&apos;&gt;keep up with your&#xa0;gaming &lt;/font&gt;?</source>
        <translation>هل تواكب باقة &lt;font color=&apos;#EBECED&apos;&gt;الإنترنت &lt;/font&gt; لديك &lt;font color=&apos;#EBECED&apos;&gt;متطلبات ألعابك&lt;/font&gt;؟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/StackRightOnboarding.qml" line="24"/>
        <source>Not sure &lt;font color=&apos;#EBECED&apos;&gt;what affects &lt;/font&gt; your connection &lt;font color=&apos;#EBECED&apos;&gt; in different&#xa0;activities&lt;/font&gt;?</source>
        <translation>لا تعرف &lt;font color=&apos;#EBECED&apos;&gt;ما الذي يؤثر &lt;/font&gt; في اتصالك &lt;font color=&apos;#EBECED&apos;&gt; خلال الأنشطة المختلفة&lt;/font&gt;؟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/StackRightOnboarding.qml" line="27"/>
        <source>Tired of &lt;font color=&apos;#EBECED&apos;&gt;joining servers &lt;/font&gt; only &lt;font color=&apos;#EBECED&apos;&gt;to find the ping high later &lt;/font&gt;?</source>
        <translation>سئمت من &lt;font color=&apos;#EBECED&apos;&gt;الانضمام إلى الخوادم &lt;/font&gt; فقط &lt;font color=&apos;#EBECED&apos;&gt;لتكتشف لاحقًا أن البينغ مرتفع&lt;/font&gt;؟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/StackRightOnboarding.qml" line="28"/>
        <source>Trying &lt;font color=&apos;#EBECED&apos;&gt;multiple servers &lt;/font&gt; just to find the &lt;font color=&apos;#EBECED&apos;&gt;best ping &lt;/font&gt;?</source>
        <translation>تجرّب &lt;font color=&apos;#EBECED&apos;&gt;خوادم متعددة &lt;/font&gt; فقط للعثور على &lt;font color=&apos;#EBECED&apos;&gt;أفضل بينغ&lt;/font&gt;؟</translation>
    </message>
</context>
<context>
    <name>StatusTag</name>
    <message>
        <location filename="../qml/quorvel/content/components/StatusTag/StatusTag.qml" line="24"/>
        <source>Optimized</source>
        <translation>محسّن</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/StatusTag/StatusTag.qml" line="24"/>
        <source>Available</source>
        <translation>المتاح</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/StatusTag/StatusTag.qml" line="24"/>
        <source>Unavailable</source>
        <translation>غير متاح</translation>
    </message>
</context>
<context>
    <name>SystemTweaksTab</name>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="38"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="121"/>
        <source>Attention — Before you enable High Performance</source>
        <translation>تنبيه — قبل تفعيل الأداء العالي</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="39"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="125"/>
        <source>Yes, enable High Performance</source>
        <translation>نعم، فعّل الأداء العالي</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="40"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="122"/>
        <source>This mode applies multiple system tweaks. It will restart your network, disable the in-game overlay, and require a PC restart to finish applying all changes.</source>
        <translation>يطبّق هذا الوضع عدة تعديلات على النظام. سيعيد تشغيل شبكتك، ويعطّل التراكب داخل اللعبة، ويتطلب إعادة تشغيل الكمبيوتر لإكمال تطبيق جميع التغييرات.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="41"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="49"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="123"/>
        <source>Do you want to continue?</source>
        <translation>هل تريد المتابعة؟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="46"/>
        <source>Overlay conflict</source>
        <translation>تعارض مع التراكب</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="47"/>
        <source>Continue anyway</source>
        <translation>المتابعة على أي حال</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="48"/>
        <source>The &quot;in-game overlay&quot; is currently active. Enabling this feature will turn it off.</source>
        <translation>«التراكب داخل اللعبة» نشط حاليًا. سيؤدي تفعيل هذه الميزة إلى إيقافه.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="124"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>TasksTable</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/TasksTable.qml" line="35"/>
        <source>Process</source>
        <translation>العملية</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/TasksTable.qml" line="35"/>
        <source>Detected</source>
        <translation>تم الاكتشاف</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/TasksTable.qml" line="35"/>
        <source>Packets Sent</source>
        <translation>الحزم المرسلة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/TasksTable.qml" line="35"/>
        <source>Packets Received</source>
        <translation>الحزم المستلمة</translation>
    </message>
</context>
<context>
    <name>ToggleSwitch</name>
    <message>
        <location filename="../qml/quorvel/content/components/ToggleSwitch/ToggleSwitch.qml" line="122"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>TrafficShaper</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml" line="72"/>
        <source>Set your bandwidth first</source>
        <translation>حدّد عرض النطاق أولًا</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml" line="75"/>
        <source>Priority changed!</source>
        <translation>تم تغيير الأولوية!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml" line="75"/>
        <source>Your preferences have been saved.</source>
        <translation>تم حفظ تفضيلاتك.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml" line="81"/>
        <source>Traffic shaper</source>
        <translation>منظّم حركة البيانات</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml" line="192"/>
        <source>Reset priorities to default</source>
        <translation>إعادة الأولويات إلى الافتراضي</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml" line="193"/>
        <source>This will reset the priorities of all applications to the default (secondary priority). Your settings in &apos;my priorities&apos; will be removed.</source>
        <translation>سيؤدي هذا إلى إعادة أولويات جميع التطبيقات إلى الافتراضي (أولوية ثانوية). وستُزال إعداداتك في «أولوياتي».</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml" line="194"/>
        <source>Do you want to continue?</source>
        <translation>هل تريد المتابعة؟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml" line="195"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml" line="196"/>
        <source>Yes, reset</source>
        <translation>نعم، أعد التعيين</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml" line="204"/>
        <source>Priorities reset to default!</source>
        <translation>تمت إعادة الأولويات إلى الافتراضي!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml" line="204"/>
        <source>Your preferences have been removed.</source>
        <translation>تمت إزالة تفضيلاتك.</translation>
    </message>
</context>
<context>
    <name>TrafficShaperHeader</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperHeader.qml" line="36"/>
        <source>Limits speed for connections outside Quorvel</source>
        <translation>يحدّ من سرعة الاتصالات خارج Quorvel</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperHeader.qml" line="81"/>
        <source>Turn off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperHeader.qml" line="115"/>
        <source>Smart Mode</source>
        <translation>الوضع الذكي</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperHeader.qml" line="124"/>
        <source>Smart mode enabled!</source>
        <translation>تم تفعيل الوضع الذكي!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperHeader.qml" line="125"/>
        <source>Traffic will now dynamically adjust based on your bandwidth conditions.</source>
        <translation>ستتكيف حركة البيانات الآن ديناميكيًا حسب ظروف عرض النطاق لديك.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperHeader.qml" line="127"/>
        <source>Smart mode disabled!</source>
        <translation>تم تعطيل الوضع الذكي!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperHeader.qml" line="128"/>
        <source>Traffic will no longer dynamically adjust based on your bandwidth conditions.</source>
        <translation>لن تتكيف حركة البيانات بعد الآن ديناميكيًا حسب ظروف عرض النطاق لديك.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperHeader.qml" line="148"/>
        <source>Dynamically limits traffic based on your bandwidth usage, activating only when the proxy is slow.</source>
        <translation>يحدّ من حركة البيانات ديناميكيًا حسب استخدامك لعرض النطاق، ولا يعمل إلا عندما يكون البروكسي بطيئًا.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperHeader.qml" line="186"/>
        <source>Reset priorities</source>
        <translation>إعادة تعيين الأولويات</translation>
    </message>
</context>
<context>
    <name>TrafficShaperInitialState</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperInitialState.qml" line="25"/>
        <source>Traffic Shaper is not compatible with the “Dr.Web” software.</source>
        <translation>منظّم حركة البيانات غير متوافق مع برنامج «Dr.Web».</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperInitialState.qml" line="26"/>
        <source>To use this feature, you need to uninstall Dr.Web from your computer.&lt;br&gt; After removing it, restart your PC to use the Traffic Shaper.</source>
        <translation>لاستخدام هذه الميزة، يجب إلغاء تثبيت Dr.Web من الكمبيوتر.&lt;br&gt; بعد إزالته، أعد تشغيل الكمبيوتر لاستخدام منظّم حركة البيانات.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperInitialState.qml" line="29"/>
        <source>Traffic Shaper is not supported in NDIS mode</source>
        <translation>منظّم حركة البيانات غير مدعوم في وضع NDIS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperInitialState.qml" line="30"/>
        <source>Switch to WFP mode in &lt;a href=&quot;settings&quot;&gt;Packets redirection method&lt;/a&gt; in General Settings to use Traffic Shaper.</source>
        <translation>انتقل إلى وضع WFP من &lt;a href=&quot;settings&quot;&gt;طريقة إعادة التوجيه&lt;/a&gt; في الإعدادات العامة لاستخدام منظّم حركة البيانات.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperInitialState.qml" line="33"/>
        <source>Traffic Shaper cannot shape traffic now</source>
        <translation>لا يستطيع منظّم حركة البيانات تنظيم الحركة الآن</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperInitialState.qml" line="37"/>
        <source>Click to turn on Traffic Shaper</source>
        <translation>انقر لتشغيل منظّم حركة البيانات</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperInitialState.qml" line="38"/>
        <source>Reduce congestion and improve stability.</source>
        <translation>قلّل الازدحام وحسّن الاستقرار.</translation>
    </message>
</context>
<context>
    <name>TrayNotificationTimer</name>
    <message>
        <location filename="../qml/quorvel/content/TrayNotificationTimer.qml" line="19"/>
        <source>There is a new message for you</source>
        <translation>لديك رسالة جديدة</translation>
    </message>
    <message numerus="yes">
        <location filename="../qml/quorvel/content/TrayNotificationTimer.qml" line="19"/>
        <source>%n new message(s)</source>
        <translation>
            <numerusform>%n رسالة جديدة</numerusform>
            <numerusform>%n رسالة جديدة</numerusform>
            <numerusform>%n رسالتان جديدتان</numerusform>
            <numerusform>%n رسائل جديدة</numerusform>
            <numerusform>%n رسالة جديدة</numerusform>
            <numerusform>%n رسالة جديدة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TweakCard</name>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCard.qml" line="160"/>
        <source>Beta</source>
        <translation>تجريبي</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCard.qml" line="206"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCard.qml" line="269"/>
        <source>Not recommended if...</source>
        <translation>غير موصى به إذا...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCard.qml" line="257"/>
        <source>Feature unavailable</source>
        <translation>الميزة غير متاحة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCard.qml" line="258"/>
        <source>You will need to restart your computer</source>
        <translation>ستحتاج إلى إعادة تشغيل الكمبيوتر</translation>
    </message>
</context>
<context>
    <name>TweakCatalogue</name>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="15"/>
        <source>Reduce input lag</source>
        <translation>تقليل تأخير الإدخال</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="16"/>
        <source>Reduces the steps that delay the image from appearing on screen, improving the overall sense of smoothness and control.</source>
        <translation>يقلل الخطوات التي تؤخر ظهور الصورة على الشاشة، ما يحسّن الإحساس العام بالسلاسة والتحكم.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="17"/>
        <source>If you notice any negative impact, we recommend turning it off. This feature is in Beta and may behave differently depending on your setup.</source>
        <translation>إذا لاحظت أي تأثير سلبي، نوصي بإيقافها. هذه الميزة تجريبية وقد يختلف سلوكها حسب إعدادات جهازك.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="26"/>
        <source>Reduce keyboard input time</source>
        <translation>تقليل زمن إدخال لوحة المفاتيح</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="27"/>
        <source>Decreases the key repeat interval through operating system settings.</source>
        <translation>يقلل الفاصل الزمني لتكرار المفاتيح عبر إعدادات نظام التشغيل.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="28"/>
        <source>If you notice any negative impact, like the game acting as if you were pressing the same key twice, we recommend turning it off.</source>
        <translation>إذا لاحظت أي تأثير سلبي، مثل تصرّف اللعبة كأنك ضغطت المفتاح نفسه مرتين، نوصي بإيقافها.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="37"/>
        <source>Turn off Windows performance counters</source>
        <translation>إيقاف عدادات أداء Windows</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="38"/>
        <source>Disable Windows monitoring to free up CPU resources and improve game performance.</source>
        <translation>عطّل مراقبة Windows لتحرير موارد CPU وتحسين أداء الألعاب.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="39"/>
        <source>If you like seeing detailed system performance statistics while gaming or frequently adjusting your PC&apos;s performance, you might prefer to keep monitoring enabled.</source>
        <translation>إذا كنت تحب رؤية إحصاءات أداء النظام التفصيلية أثناء اللعب أو تضبط أداء الكمبيوتر كثيرًا، فقد تفضّل إبقاء المراقبة مفعّلة.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="48"/>
        <source>Maximum performance for games</source>
        <translation>أقصى أداء للألعاب</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="49"/>
        <source>Prioritizes processing for the game, minimizing the impact of other programs.</source>
        <translation>يمنح الأولوية لمعالجة اللعبة، ويقلل تأثير البرامج الأخرى.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="50"/>
        <source>If you already have a beast of a machine that runs everything on ultra, you might not even notice a difference. But who said you want to save energy, right?</source>
        <translation>إذا كان لديك بالفعل جهاز وحشي يشغّل كل شيء على أعلى الإعدادات، فقد لا تلاحظ أي فرق. لكن من قال إنك تريد توفير الطاقة؟</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="59"/>
        <source>Minimum priority for background processes</source>
        <translation>أدنى أولوية لعمليات الخلفية</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="60"/>
        <source>Lowers your own background programs&apos; priority for the game. System services are left alone.</source>
        <translation>يخفض أولوية برامجك الخاصة في الخلفية لصالح اللعبة، ولا يمسّ خدمات النظام.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="61"/>
        <source>If you often use heavy programs alongside the game (such as recording or streaming), enabling minimum priority may impact the performance of those other tasks.</source>
        <translation>إذا كنت تستخدم غالبًا برامج ثقيلة إلى جانب اللعبة (مثل التسجيل أو البث)، فقد يؤثر تفعيل الأولوية الدنيا في أداء تلك المهام.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="70"/>
        <source>Turn off Network power-saving</source>
        <translation>إيقاف توفير طاقة الشبكة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="71"/>
        <source>Disables Network power-saving features to improve connection stability.</source>
        <translation>يعطّل ميزات توفير طاقة الشبكة لتحسين استقرار الاتصال.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="72"/>
        <source>If you&apos;re just browsing the web or watching streams, saving a bit of energy might be a good idea. But if your mission is to win, energy-saving mode could get in the way.</source>
        <translation>إذا كنت تتصفح الويب أو تشاهد البث فقط، فقد يكون توفير قليل من الطاقة فكرة جيدة. لكن إذا كانت مهمتك الفوز، فقد يقف وضع توفير الطاقة في طريقك.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="81"/>
        <source>Turn off Game Bar background recordings</source>
        <translation>إيقاف التسجيل في الخلفية لـ Game Bar</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="82"/>
        <source>Disables automatic recordings and captures to free up resources and improve FPS.</source>
        <translation>يعطّل التسجيلات واللقطات التلقائية لتحرير الموارد وتحسين FPS.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="83"/>
        <source>If you enjoy automatically capturing your best plays and don&apos;t want to miss any epic clips, you might prefer to keep this feature enabled.</source>
        <translation>إذا كنت تستمتع بالتقاط أفضل لحظاتك تلقائيًا ولا تريد تفويت أي مقطع ملحمي، فقد تفضّل إبقاء هذه الميزة مفعّلة.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="92"/>
        <source>Keep all cores active</source>
        <translation>إبقاء كل الأنوية نشطة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="93"/>
        <source>Keeps all CPU cores active to ensure maximum performance.</source>
        <translation>يُبقي جميع أنوية CPU نشطة لضمان أقصى أداء.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="94"/>
        <source>If your goal is to save energy and you&apos;re playing something less demanding, you might not need all cores active all the time.</source>
        <translation>إذا كان هدفك توفير الطاقة وتلعب شيئًا أقل تطلبًا، فقد لا تحتاج إلى كل الأنوية نشطة طوال الوقت.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="103"/>
        <source>Turn off NTFS Last Access Time stamp</source>
        <translation>إيقاف طابع وقت آخر وصول في NTFS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="104"/>
        <source>Disables recent files logging to improve disk performance.</source>
        <translation>يعطّل تسجيل الملفات الحديثة لتحسين أداء القرص.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="105"/>
        <source>If you use your PC for work with many files and need the access history for organization or backup, it&apos;s better to keep this enabled.</source>
        <translation>إذا كنت تستخدم الكمبيوتر للعمل مع ملفات كثيرة وتحتاج إلى سجل الوصول للتنظيم أو النسخ الاحتياطي، فمن الأفضل إبقاء هذا مفعّلًا.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="114"/>
        <source>Turn off SuperFetch</source>
        <translation>إيقاف SuperFetch</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="115"/>
        <source>Disable SuperFetch to free up more RAM for the game.</source>
        <translation>عطّل SuperFetch لتحرير مزيد من الذاكرة (RAM) للعبة.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="116"/>
        <source>If you frequently switch quickly between multiple programs and games, disabling this feature may cause them to load more slowly when not in use.</source>
        <translation>إذا كنت تنتقل كثيرًا وبسرعة بين عدة برامج وألعاب، فقد يؤدي تعطيل هذه الميزة إلى بطء تحميلها عندما لا تكون قيد الاستخدام.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="125"/>
        <source>Turn off Windows file indexing</source>
        <translation>إيقاف فهرسة ملفات Windows</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="126"/>
        <source>Disable Windows file indexing, freeing up the disk for other activities.</source>
        <translation>عطّل فهرسة ملفات Windows لتحرير القرص لأنشطة أخرى.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="127"/>
        <source>If you frequently use quick search to find files on your PC and rely on it for work or productivity, you might prefer to keep indexing enabled.</source>
        <translation>إذا كنت تستخدم البحث السريع كثيرًا للعثور على الملفات في الكمبيوتر وتعتمد عليه في العمل أو الإنتاجية، فقد تفضّل إبقاء الفهرسة مفعّلة.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="136"/>
        <source>Ultimate performance mode</source>
        <translation>وضع الأداء الفائق</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="137"/>
        <source>Enable Ultimate performance power plan.</source>
        <translation>فعّل خطة الطاقة «الأداء الفائق».</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="138"/>
        <source>If you&apos;re using a laptop unplugged or need to reduce energy consumption, this feature may significantly increase power usage, affecting battery life.</source>
        <translation>إذا كنت تستخدم حاسوبًا محمولًا غير موصول بالكهرباء أو تحتاج إلى تقليل استهلاك الطاقة، فقد تزيد هذه الميزة استهلاك الطاقة بشكل كبير وتؤثر في عمر البطارية.</translation>
    </message>
</context>
<context>
    <name>WarningRoute</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/WarningRoute.qml" line="38"/>
        <source>We don&apos;t recommend using only one route unless you have limited bandwidth. &lt;b&gt; Your game experience may suffer &lt;/b&gt;</source>
        <translation>لا نوصي باستخدام مسار واحد فقط إلا إذا كان عرض النطاق لديك محدودًا. &lt;b&gt; قد تتأثر تجربة اللعب لديك &lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>WindowMessages</name>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="160"/>
        <source>Restart your computer to apply the changes.</source>
        <translation>أعد تشغيل الكمبيوتر لتطبيق التغييرات.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="160"/>
        <source>Restart</source>
        <translation>إعادة التشغيل</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="161"/>
        <source>Some system tweaks require a restart to take effect.</source>
        <translation>تتطلب بعض تعديلات النظام إعادة التشغيل لتسري.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="181"/>
        <source>No internet connection detected.</source>
        <translation>لم يتم اكتشاف اتصال بالإنترنت.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="181"/>
        <source>Help center</source>
        <translation>مركز المساعدة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="182"/>
        <source>Check your connection or contact your internet provider. If your internet is working, please reach out to our support team.</source>
        <translation>تحقق من اتصالك أو تواصل مع مزوّد الإنترنت. إذا كان الإنترنت يعمل، فيُرجى التواصل مع فريق الدعم لدينا.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="192"/>
        <source>Multi Internet needs attention — inactive status.</source>
        <translation>الإنترنت المتعدد يحتاج إلى انتباه — الحالة غير نشطة.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="193"/>
        <source>The %1 interface disconnected; only %2 active interface remains. 

Open Multi Internet to check.</source>
        <translation>انقطع اتصال الواجهة %1؛ الواجهات النشطة المتبقية: %2. 

افتح الإنترنت المتعدد للتحقق.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="196"/>
        <source>The %1 interface disconnected; only %2 active interface remains. </source>
        <translation>انقطع اتصال الواجهة %1؛ الواجهات النشطة المتبقية: %2. </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="197"/>
        <source>&lt;a href=&quot;mi&quot;&gt;Open Multi Internet&lt;/a&gt; to check.</source>
        <translation>&lt;a href=&quot;mi&quot;&gt;افتح الإنترنت المتعدد&lt;/a&gt; للتحقق.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="207"/>
        <source>Game requested!</source>
        <translation>تم طلب اللعبة!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="207"/>
        <source>We&apos;ll take a look at your request soon.</source>
        <translation>سنراجع طلبك قريبًا.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="209"/>
        <source>Request limit reached</source>
        <translation>تم بلوغ حد الطلبات</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="209"/>
        <source>You&apos;ve hit the limit. Try again in 24 hours.</source>
        <translation>لقد بلغت الحد الأقصى. حاول مرة أخرى بعد 24 ساعة.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="211"/>
        <source>Something went wrong!</source>
        <translation>حدث خطأ ما!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="212"/>
        <source>Unable to send the request. Please try again or contact support.</source>
        <translation>تعذّر إرسال الطلب. يُرجى المحاولة مرة أخرى أو التواصل مع الدعم.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="260"/>
        <source>Could not discover network by using all available methods</source>
        <translation>تعذّر استكشاف الشبكة باستخدام جميع الطرق المتاحة</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="261"/>
        <source>Get in touch</source>
        <translation>تواصل معنا</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="261"/>
        <source>Quorvel may work improperly. Please contact the support.</source>
        <translation>قد لا يعمل Quorvel بشكل صحيح. يُرجى التواصل مع الدعم.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../app/startup.cpp" line="113"/>
        <source>Verify proxy rule file</source>
        <translation>التحقق من ملف قواعد البروكسي</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>a file size limit</source>
        <translation>حدّ لحجم الملفات</translation>
    </message>
    <message>
        <source>an address space limit</source>
        <translation>حدّ لمساحة العناوين</translation>
    </message>
    <message>
        <source>a data size limit</source>
        <translation>حدّ لحجم البيانات</translation>
    </message>
    <message>
        <source>a stack size limit</source>
        <translation>حدّ لحجم المكدس</translation>
    </message>
    <message>
        <source>an open files limit</source>
        <translation>حدّ للملفات المفتوحة</translation>
    </message>
    <message>
        <source>a processes limit</source>
        <translation>حدّ للعمليات</translation>
    </message>
    <message>
        <source>a processor time limit</source>
        <translation>حدّ لوقت المعالج</translation>
    </message>
    <message>
        <source>the capture helper&apos;s systemd unit gives it %1 of %2, below the %3 it needs to record and undo its changes: raise it in the unit</source>
        <translation>تمنح وحدة systemd الخاصة بمساعد الالتقاط له %1 قدره %2، أقل من %3 الذي يحتاجه لتسجيل تغييراته والتراجع عنها: ارفعه في الوحدة</translation>
    </message>
    <message>
        <source>the capture helper was started with %1 of %2, below the %3 it needs to record and undo its changes: start the capture helper without that limit</source>
        <translation>شُغّل مساعد الالتقاط مع %1 قدره %2، أقل من %3 الذي يحتاجه لتسجيل تغييراته والتراجع عنها: شغّل مساعد الالتقاط دون هذا الحد</translation>
    </message>
    <message>
        <source>the capture helper cannot give its record folder %1 to %2</source>
        <translation>لا يستطيع مساعد الالتقاط تسليم مجلد سجلاته %1 إلى %2</translation>
    </message>
    <message>
        <source>the capture helper cannot read its capabilities: %1</source>
        <translation>لا يستطيع مساعد الالتقاط قراءة صلاحياته: %1</translation>
    </message>
    <message>
        <source>the capture helper listens only in a folder that is root&apos;s and that nobody else may write to, and %1 is not</source>
        <translation>لا يستمع مساعد الالتقاط إلا في مجلد يملكه root ولا يستطيع أحد غيره الكتابة فيه، و%1 ليس كذلك</translation>
    </message>
    <message>
        <source>the capture helper serves the network namespace %1 only, and this program&apos;s socket was made in another one</source>
        <translation>يخدم مساعد الالتقاط مساحة أسماء الشبكة %1 فقط، ومقبس هذا البرنامج أُنشئ في مساحة أخرى</translation>
    </message>
    <message>
        <location filename="../../platform/cpu_latency_hold.cpp" line="23"/>
        <source>this kernel offers no CPU latency request</source>
        <translation>لا توفّر هذه النواة طلب زمن استجابة المعالج</translation>
    </message>
    <message>
        <location filename="../../platform/cpu_latency_hold.cpp" line="26"/>
        <source>keeping the processors awake needs write access to the CPU latency device (root)</source>
        <translation>يتطلب إبقاء المعالجات نشطة صلاحية الكتابة على جهاز زمن استجابة المعالج (root)</translation>
    </message>
    <message>
        <location filename="../../platform/energy_efficient_ethernet.cpp" line="71"/>
        <source>switching Energy-Efficient Ethernet needs the CAP_NET_ADMIN capability</source>
        <translation>يتطلب تبديل Energy-Efficient Ethernet صلاحية CAP_NET_ADMIN</translation>
    </message>
    <message>
        <location filename="../../platform/keyboard_repeat.cpp" line="118"/>
        <source>under Wayland the compositor sets the keyboard&apos;s repeat: quick keys need an X11 session</source>
        <translation>في Wayland يحدد المُركِّب تكرار لوحة المفاتيح: تحتاج المفاتيح السريعة إلى جلسة X11</translation>
    </message>
    <message>
        <location filename="../../platform/keyboard_repeat.cpp" line="124"/>
        <source>quick keys need an X11 display</source>
        <translation>تحتاج المفاتيح السريعة إلى شاشة X11</translation>
    </message>
    <message>
        <location filename="../../platform/keyboard_repeat.cpp" line="128"/>
        <source>the X11 display has no keyboard extension (XKB)</source>
        <translation>لا تحتوي شاشة X11 على امتداد لوحة المفاتيح (XKB)</translation>
    </message>
    <message>
        <location filename="../../platform/timer_slack.cpp" line="29"/>
        <source>this kernel does not let a program set another one&apos;s timer slack</source>
        <translation>لا تسمح هذه النواة لبرنامج بضبط مهلة المؤقت لبرنامج آخر</translation>
    </message>
    <message>
        <location filename="../../platform/timer_slack.cpp" line="33"/>
        <source>setting a game&apos;s timer slack needs the CAP_SYS_NICE capability</source>
        <translation>يتطلب ضبط مهلة مؤقت اللعبة صلاحية CAP_SYS_NICE</translation>
    </message>
    <message>
        <location filename="../../platform/windows_tweaks.cpp" line="16"/>
        <source>not available on Linux</source>
        <translation>غير متاح على Linux</translation>
    </message>
    <message>
        <location filename="../../platform/capture_backends.cpp" line="47"/>
        <source>/dev/net/tun does not open for this user: %1</source>
        <translation>لا يُفتح /dev/net/tun لهذا المستخدم: %1</translation>
    </message>
    <message>
        <location filename="../../platform/command_runner.cpp" line="63"/>
        <source>refused to run a command without an absolute path: %1</source>
        <translation>رُفض تشغيل أمر بلا مسار مطلق: %1</translation>
    </message>
    <message>
        <location filename="../../platform/command_runner.cpp" line="98"/>
        <source>%1: no end within %2 ms</source>
        <translation>%1: لم ينتهِ خلال %2 م.ث</translation>
    </message>
    <message>
        <location filename="../../platform/command_runner.cpp" line="101"/>
        <source>exit status %1</source>
        <translation>حالة الخروج %1</translation>
    </message>
    <message>
        <location filename="../../platform/command_runner.cpp" line="103"/>
        <location filename="../../platform/termination_signals.cpp" line="118"/>
        <source>signal %1</source>
        <translation>الإشارة %1</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="48"/>
        <source>The key folder &apos;%1&apos; belongs to another user</source>
        <translation>مجلد المفاتيح &apos;%1&apos; ملك لمستخدم آخر</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="49"/>
        <source>The key file &apos;%1&apos; belongs to another user</source>
        <translation>ملف المفتاح &apos;%1&apos; ملك لمستخدم آخر</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="53"/>
        <source>The key folder &apos;%1&apos; is open to other users</source>
        <translation>مجلد المفاتيح &apos;%1&apos; مفتوح لمستخدمين آخرين</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="54"/>
        <source>The key file &apos;%1&apos; is open to other users</source>
        <translation>ملف المفتاح &apos;%1&apos; مفتوح لمستخدمين آخرين</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="63"/>
        <location filename="../../platform/data_protector.cpp" line="76"/>
        <source>Cannot inspect the key folder &apos;%1&apos;: %2</source>
        <translation>تعذّر فحص مجلد المفاتيح &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="72"/>
        <source>Cannot create the key folder &apos;%1&apos;: %2</source>
        <translation>تعذّر إنشاء مجلد المفاتيح &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="81"/>
        <source>The key folder &apos;%1&apos; is not a folder</source>
        <translation>مجلد المفاتيح &apos;%1&apos; ليس مجلدًا</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="106"/>
        <source>Cannot make a random key</source>
        <translation>تعذّر إنشاء مفتاح عشوائي</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="115"/>
        <source>Cannot create the key file &apos;%1&apos;: %2</source>
        <translation>تعذّر إنشاء ملف المفتاح &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="125"/>
        <source>Cannot write the key file &apos;%1&apos;: %2</source>
        <translation>تعذّرت كتابة ملف المفتاح &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="134"/>
        <source>Cannot put the key file in place &apos;%1&apos;: %2</source>
        <translation>تعذّر وضع ملف المفتاح في مكانه &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="181"/>
        <source>Cannot open the key file &apos;%1&apos;: %2</source>
        <translation>تعذّر فتح ملف المفتاح &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="185"/>
        <source>Cannot inspect the key file &apos;%1&apos;: %2</source>
        <translation>تعذّر فحص ملف المفتاح &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="189"/>
        <source>The key file &apos;%1&apos; is not a key</source>
        <translation>ملف المفتاح &apos;%1&apos; ليس مفتاحًا</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="194"/>
        <source>Cannot read the key file &apos;%1&apos;: %2</source>
        <translation>تعذّرت قراءة ملف المفتاح &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="204"/>
        <source>Cannot make a random nonce</source>
        <translation>تعذّر إنشاء رقم nonce عشوائي</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="232"/>
        <source>Cannot encrypt the data</source>
        <translation>تعذّر تشفير البيانات</translation>
    </message>
    <message>
        <location filename="../../platform/debian_package.cpp" line="178"/>
        <source>dpkg-deb gave no Package and Version fields</source>
        <translation>لم يُعطِ dpkg-deb الحقلين Package وVersion</translation>
    </message>
    <message>
        <location filename="../../platform/executable_icon_source.cpp" line="14"/>
        <source>The file does not exist</source>
        <translation>الملف غير موجود</translation>
    </message>
    <message>
        <location filename="../../platform/executable_icon_source.cpp" line="22"/>
        <source>The desktop has no icon for this type of file</source>
        <translation>لا يملك سطح المكتب أيقونة لهذا النوع من الملفات</translation>
    </message>
    <message>
        <location filename="../../platform/firewall.cpp" line="9"/>
        <source>Firewall rule &quot;%1&quot; for %2 has no effect on this platform</source>
        <translation>قاعدة الجدار الناري &quot;%1&quot; لـ %2 لا أثر لها على هذه المنصة</translation>
    </message>
    <message>
        <location filename="../../platform/firewall.cpp" line="14"/>
        <source>Firewall rule &quot;%1&quot; is not removed: firewall rules have no effect on this platform</source>
        <translation>لم تُحذف قاعدة الجدار الناري &quot;%1&quot;: قواعد الجدار الناري لا أثر لها على هذه المنصة</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_machine_settings.cpp" line="100"/>
        <source>no interface %1 in the capture helper&apos;s network namespace</source>
        <translation>لا توجد واجهة %1 في مساحة أسماء الشبكة لمساعد الالتقاط</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_machine_settings.cpp" line="110"/>
        <location filename="../../helper/capture_helper_machine_settings.cpp" line="289"/>
        <location filename="../../platform/interface_metrics.cpp" line="142"/>
        <location filename="../../platform/interface_metrics.cpp" line="160"/>
        <source>reading the default routes failed: %1 (%2)</source>
        <translation>فشلت قراءة المسارات الافتراضية: %1 (%2)</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_machine_settings.cpp" line="130"/>
        <source>the default routes of interface %1: %2</source>
        <translation>المسارات الافتراضية للواجهة %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_machine_settings.cpp" line="188"/>
        <source>no interface &quot;%1&quot; in the capture helper&apos;s network namespace</source>
        <translation>لا توجد واجهة &quot;%1&quot; في مساحة أسماء الشبكة لمساعد الالتقاط</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_machine_settings.cpp" line="194"/>
        <location filename="../../helper/capture_helper_machine_settings.cpp" line="201"/>
        <source>Energy-Efficient Ethernet of %1: %2</source>
        <translation>Energy-Efficient Ethernet للجهاز %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_machine_settings.cpp" line="216"/>
        <source>switching Energy-Efficient Ethernet of %1: %2</source>
        <translation>تبديل Energy-Efficient Ethernet للجهاز %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_machine_settings.cpp" line="321"/>
        <location filename="../../helper/helper_record_tools.cpp" line="166"/>
        <source>restoring Energy-Efficient Ethernet of %1: %2</source>
        <translation>استعادة Energy-Efficient Ethernet للجهاز %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_machine_settings.cpp" line="340"/>
        <source>this capture helper changes no machine-wide setting</source>
        <translation>لا يغيّر مساعد الالتقاط هذا أي إعداد على مستوى الجهاز</translation>
    </message>
    <message>
        <location filename="../../platform/interface_metrics.cpp" line="178"/>
        <source>the default route through %1 uses a nexthop object, which a new metric would lose: it is left as it is</source>
        <translation>المسار الافتراضي عبر %1 يستخدم كائن nexthop سيضيع مع قيمة جديدة: يُترك كما هو</translation>
    </message>
    <message>
        <location filename="../../platform/interface_metrics.cpp" line="185"/>
        <source>the default route through %1 expires (learned from a router&apos;s advertisements), which a new metric would lose: it is left as it is</source>
        <translation>المسار الافتراضي عبر %1 تنتهي مدته (عُرف من إعلانات جهاز توجيه)، وهذا ما ستضيّعه قيمة جديدة: يُترك كما هو</translation>
    </message>
    <message>
        <location filename="../../platform/interface_metrics.cpp" line="203"/>
        <source>adding the route failed: %1 (%2)</source>
        <translation>فشلت إضافة المسار: %1 (%2)</translation>
    </message>
    <message>
        <location filename="../../platform/interface_metrics.cpp" line="209"/>
        <source>removing the old route failed: %1 (%2)</source>
        <translation>فشلت إزالة المسار القديم: %1 (%2)</translation>
    </message>
    <message>
        <location filename="../../platform/network_interface_list.cpp" line="269"/>
        <source>the address dump failed: %1</source>
        <translation>فشل سرد العناوين: %1</translation>
    </message>
    <message>
        <location filename="../../platform/output_file.cpp" line="29"/>
        <source>it is a symbolic link</source>
        <translation>إنه رابط رمزي</translation>
    </message>
    <message>
        <location filename="../../platform/output_file.cpp" line="30"/>
        <location filename="../../platform/output_file.cpp" line="39"/>
        <source>it is not a regular file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <location filename="../../platform/output_file.cpp" line="42"/>
        <source>it belongs to another user</source>
        <translation>إنه ملك لمستخدم آخر</translation>
    </message>
    <message>
        <location filename="../../platform/owner_lock.cpp" line="192"/>
        <source>held by user %1 (uid %2), pid %3</source>
        <translation>يحتجزه المستخدم %1 (uid %2)، العملية %3</translation>
    </message>
    <message>
        <location filename="../../platform/owner_lock.cpp" line="195"/>
        <source>held by uid %1, pid %2</source>
        <translation>يحتجزه uid %1، العملية %2</translation>
    </message>
    <message>
        <location filename="../../platform/owner_lock.cpp" line="211"/>
        <source>the owner lock&apos;s name is too long</source>
        <translation>اسم قفل المالك طويل جدًا</translation>
    </message>
    <message>
        <location filename="../../platform/owner_lock.cpp" line="229"/>
        <source>taking the owner lock needs the CAP_NET_ADMIN capability</source>
        <translation>أخذ قفل المالك يحتاج إلى صلاحية CAP_NET_ADMIN</translation>
    </message>
    <message>
        <location filename="../../platform/owner_lock.cpp" line="232"/>
        <source>another instance holds it</source>
        <translation>نسخة أخرى تحتجزه</translation>
    </message>
    <message>
        <location filename="../../platform/package_signature.cpp" line="40"/>
        <source>not a regular file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <location filename="../../platform/package_signature.cpp" line="105"/>
        <source>the signature is not an Ed25519 signature</source>
        <translation>التوقيع ليس توقيع Ed25519</translation>
    </message>
    <message>
        <location filename="../../platform/package_signature.cpp" line="110"/>
        <source>the publisher&apos;s key is not a PEM public key</source>
        <translation>مفتاح الناشر ليس مفتاحًا عامًا بصيغة PEM</translation>
    </message>
    <message>
        <location filename="../../platform/package_signature.cpp" line="113"/>
        <source>the publisher&apos;s key is not an Ed25519 key</source>
        <translation>مفتاح الناشر ليس مفتاح Ed25519</translation>
    </message>
    <message>
        <location filename="../../platform/package_signature.cpp" line="117"/>
        <source>the package cannot be read: %1</source>
        <translation>تعذّرت قراءة الحزمة: %1</translation>
    </message>
    <message>
        <location filename="../../platform/package_signature.cpp" line="122"/>
        <source>the signature cannot be checked</source>
        <translation>تعذّر التحقق من التوقيع</translation>
    </message>
    <message>
        <location filename="../../platform/package_signature.cpp" line="126"/>
        <source>the signature does not match the publisher&apos;s key</source>
        <translation>التوقيع لا يطابق مفتاح الناشر</translation>
    </message>
    <message>
        <location filename="../../platform/power_profiles_daemon.cpp" line="30"/>
        <source>the power-profiles daemon answered ActiveProfile with no text</source>
        <translation>أجاب خادم power-profiles عن ActiveProfile بلا نص</translation>
    </message>
    <message>
        <location filename="../../platform/power_profiles_daemon.cpp" line="46"/>
        <source>the system bus is not connected</source>
        <translation>ناقل النظام غير متصل</translation>
    </message>
    <message>
        <location filename="../../platform/route_dump.cpp" line="173"/>
        <source>a datagram after the end of the dump</source>
        <translation>مخطط بيانات بعد نهاية السرد</translation>
    </message>
    <message>
        <location filename="../../platform/route_dump.cpp" line="178"/>
        <location filename="../../platform/route_dump.cpp" line="182"/>
        <source>a truncated netlink message</source>
        <translation>رسالة netlink مبتورة</translation>
    </message>
    <message>
        <location filename="../../platform/route_dump.cpp" line="186"/>
        <source>a netlink message of another request (sequence %1)</source>
        <translation>رسالة netlink لطلب آخر (التسلسل %1)</translation>
    </message>
    <message>
        <location filename="../../platform/route_dump.cpp" line="191"/>
        <source>the route dump was interrupted by a change</source>
        <translation>قُطع سرد المسارات بسبب تغيير</translation>
    </message>
    <message>
        <location filename="../../platform/route_dump.cpp" line="201"/>
        <source>the route dump failed, error %1</source>
        <translation>فشل سرد المسارات، الخطأ %1</translation>
    </message>
    <message>
        <location filename="../../platform/route_dump.cpp" line="209"/>
        <source>data after the end of the dump</source>
        <translation>بيانات بعد نهاية السرد</translation>
    </message>
    <message>
        <location filename="../../platform/route_dump.cpp" line="212"/>
        <source>a truncated netlink error</source>
        <translation>خطأ netlink مبتور</translation>
    </message>
    <message>
        <location filename="../../platform/route_dump.cpp" line="216"/>
        <source>the route dump was refused, error %1</source>
        <translation>رُفض سرد المسارات، الخطأ %1</translation>
    </message>
    <message>
        <location filename="../../platform/route_dump.cpp" line="224"/>
        <source>a truncated route message</source>
        <translation>رسالة مسار مبتورة</translation>
    </message>
    <message>
        <location filename="../../platform/runtime_directory.cpp" line="26"/>
        <source>%1 is not a directory</source>
        <translation>%1 ليس مجلدًا</translation>
    </message>
    <message>
        <location filename="../../platform/runtime_directory.cpp" line="30"/>
        <source>%1 belongs to another user</source>
        <translation>%1 ملك لمستخدم آخر</translation>
    </message>
    <message>
        <location filename="../../platform/runtime_directory.cpp" line="34"/>
        <source>%1 can be changed by other users</source>
        <translation>يمكن لمستخدمين آخرين تغيير %1</translation>
    </message>
    <message>
        <location filename="../../platform/runtime_directory.cpp" line="76"/>
        <source>Refused the runtime folder: %1</source>
        <translation>رُفض مجلد وقت التشغيل: %1</translation>
    </message>
    <message>
        <location filename="../../platform/runtime_directory.cpp" line="84"/>
        <source>%1 is not an absolute path</source>
        <translation>%1 ليس مسارًا مطلقًا</translation>
    </message>
    <message>
        <location filename="../../platform/termination_signals.cpp" line="61"/>
        <source>the termination signals are already taken</source>
        <translation>إشارات الإنهاء مأخوذة من قبل</translation>
    </message>
    <message>
        <location filename="../../platform/tun_device_rights.cpp" line="141"/>
        <source>an administrator makes it for you with &quot;sudo ip tuntap add mode tun user %1 name %2&quot; and &quot;sudo ip link set %2 up&quot;</source>
        <translation>ينشئه لك مسؤول النظام بالأمرين &quot;sudo ip tuntap add mode tun user %1 name %2&quot; و&quot;sudo ip link set %2 up&quot;</translation>
    </message>
    <message>
        <location filename="../../platform/tun_device_rights.cpp" line="149"/>
        <source>there is no TUN device %1 and only an administrator can make one: %2</source>
        <translation>لا يوجد جهاز TUN باسم %1 ولا ينشئه إلا مسؤول النظام: %2</translation>
    </message>
    <message>
        <location filename="../../platform/tun_device_rights.cpp" line="156"/>
        <source>cannot read the network device %1</source>
        <translation>تعذّرت قراءة جهاز الشبكة %1</translation>
    </message>
    <message>
        <location filename="../../platform/tun_device_rights.cpp" line="159"/>
        <source>%1 is not a TUN device</source>
        <translation>%1 ليس جهاز TUN</translation>
    </message>
    <message>
        <location filename="../../platform/tun_device_rights.cpp" line="164"/>
        <source>the TUN device %1 is not this user&apos;s: %2 (after &quot;sudo ip tuntap del mode tun name %1&quot;)</source>
        <translation>جهاز TUN %1 ليس لهذا المستخدم: %2 (بعد &quot;sudo ip tuntap del mode tun name %1&quot;)</translation>
    </message>
    <message>
        <location filename="../../platform/tun_device_rights.cpp" line="170"/>
        <source>the TUN device %1 has an MTU of %2, not %3: an administrator runs &quot;sudo ip link set %1 mtu %3&quot;</source>
        <translation>قيمة MTU لجهاز TUN %1 هي %2 لا %3: يشغّل مسؤول النظام &quot;sudo ip link set %1 mtu %3&quot;</translation>
    </message>
    <message>
        <location filename="../../platform/tun_device_rights.cpp" line="177"/>
        <source>the TUN device %1 is down: an administrator runs &quot;sudo ip link set %1 up&quot;</source>
        <translation>جهاز TUN %1 معطّل: يشغّل مسؤول النظام &quot;sudo ip link set %1 up&quot;</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="73"/>
        <source>MTU of %1</source>
        <translation>MTU لـ %1</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="85"/>
        <source>queue length of %1</source>
        <translation>طول طابور %1</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="89"/>
        <source>flags of %1</source>
        <translation>أعلام %1</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="93"/>
        <source>bringing up %1</source>
        <translation>تشغيل %1</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="126"/>
        <source>TUN device %1</source>
        <translation>جهاز TUN %1</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="151"/>
        <source>line %1</source>
        <translation>السطر %1</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="154"/>
        <source>%1: expected NAME = VALUE</source>
        <translation>%1: المتوقع NAME = VALUE</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="162"/>
        <source>%1: unknown setting &quot;%2&quot;</source>
        <translation>%1: إعداد غير معروف &quot;%2&quot;</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="165"/>
        <source>%1: %2 is set twice</source>
        <translation>%1: عُيّن %2 مرتين</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="168"/>
        <source>%1: &quot;%2&quot; is not a network device name</source>
        <translation>%1: &quot;%2&quot; ليس اسم جهاز شبكة</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="174"/>
        <source>both stack_device and wire_device are needed</source>
        <translation>يلزم كلٌّ من stack_device وwire_device</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="177"/>
        <source>stack_device and wire_device must differ</source>
        <translation>يجب أن يختلف stack_device عن wire_device</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="185"/>
        <source>cannot read %1</source>
        <translation>تعذّرت قراءة %1</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="193"/>
        <source>%1 is too long for a configuration</source>
        <translation>%1 أطول من أن يكون إعدادًا</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="208"/>
        <source>the TUN pair needs two different device names</source>
        <translation>يحتاج زوج TUN إلى اسمي جهازين مختلفين</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="231"/>
        <source>forwarding thread: %1</source>
        <translation>خيط التمرير: %1</translation>
    </message>
    <message>
        <location filename="../../platform/network_adapters.cpp" line="98"/>
        <source>%1: no network device of this network namespace</source>
        <translation>%1: ليس جهاز شبكة في نطاق أسماء الشبكة هذا</translation>
    </message>
    <message>
        <location filename="../../platform/network_adapters.cpp" line="114"/>
        <source>%1: %2 shows another network namespace&apos;s device of that name</source>
        <translation>%1: يعرض %2 جهازًا بالاسم نفسه من نطاق أسماء شبكة آخر</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_service.cpp" line="361"/>
        <source>the program left more than %1 of the capture helper&apos;s events unanswered</source>
        <translation>ترك البرنامج أكثر من %1 من أحداث مساعد الالتقاط دون رد</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_service.cpp" line="403"/>
        <location filename="../../helper/capture_helper_service.cpp" line="649"/>
        <source>a message for no waiting event, or one that does not read</source>
        <translation>رسالة لا تخص أي حدث منتظر، أو رسالة لا تُقرأ</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_service.cpp" line="494"/>
        <source>the capture already runs</source>
        <translation>الالتقاط يعمل بالفعل</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_service.cpp" line="502"/>
        <location filename="../../helper/capture_helper_service.cpp" line="674"/>
        <source>the capture helper acts only for user %1, not %2</source>
        <translation>يعمل مساعد الالتقاط للمستخدم %1 فقط، لا %2</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_service.cpp" line="667"/>
        <source>a message of type %1 that is no request or does not read</source>
        <translation>رسالة من النوع %1 ليست طلبًا أو لا تُقرأ</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_service.cpp" line="683"/>
        <source>a request before the hello</source>
        <translation>طلب قبل التحية</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_service.cpp" line="745"/>
        <source>poll failed: %1</source>
        <translation>فشل poll: %1</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_service.cpp" line="750"/>
        <source>asked to stop</source>
        <translation>طُلب الإيقاف</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_service.cpp" line="773"/>
        <source>a message larger than %1 bytes</source>
        <translation>رسالة أكبر من %1 بايت</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_shaping.cpp" line="116"/>
        <source>the capture&apos;s own traffic control runs</source>
        <translation>التحكم في حركة المرور الخاص بالالتقاط يعمل</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_shaping.cpp" line="117"/>
        <source>traffic control is open already</source>
        <translation>التحكم في حركة المرور مفتوح بالفعل</translation>
    </message>
    <message>
        <location filename="../../helper/conntrack_entries.cpp" line="115"/>
        <source>deleting a connection-tracking entry: %1</source>
        <translation>حذف مُدخل تتبع اتصال: %1</translation>
    </message>
    <message>
        <location filename="../../helper/conntrack_entries.cpp" line="134"/>
        <source>deleting connection-tracking entries: %1</source>
        <translation>حذف مُدخلات تتبع الاتصال: %1</translation>
    </message>
    <message>
        <location filename="../../helper/conntrack_entries.cpp" line="163"/>
        <source>reading a connection-tracking entry: %1</source>
        <translation>قراءة مُدخل تتبع اتصال: %1</translation>
    </message>
    <message>
        <location filename="../../helper/conntrack_entries.cpp" line="179"/>
        <source>clearing a connection-tracking entry&apos;s mark: %1</source>
        <translation>مسح علامة مُدخل تتبع اتصال: %1</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record_tools.cpp" line="127"/>
        <source>reading the default routes failed (%1)</source>
        <translation>فشلت قراءة المسارات الافتراضية (%1)</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record_tools.cpp" line="250"/>
        <source>&quot;%1&quot; is no table of the capture</source>
        <translation>&quot;%1&quot; ليس جدولًا للالتقاط</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record_tools.cpp" line="306"/>
        <source>queue %1 is no queue of the capture for user %2</source>
        <translation>الطابور %1 ليس طابور التقاط للمستخدم %2</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record_tools.cpp" line="344"/>
        <location filename="../../helper/tc_flow_control.cpp" line="177"/>
        <source>the tc and ip tools of iproute2 are not installed</source>
        <translation>أداتا tc وip من iproute2 غير مثبتتين</translation>
    </message>
    <message>
        <location filename="../../helper/helper_supervisor.cpp" line="173"/>
        <source>the capture helper has no supervisor to hold &quot;%1&quot;</source>
        <translation>ليس لمساعد الالتقاط مشرف يحتفظ بـ &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../../helper/helper_supervisor.cpp" line="177"/>
        <source>no lock may be named &quot;%1&quot;</source>
        <translation>لا يجوز أن يُسمّى قفل &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../../helper/helper_supervisor.cpp" line="181"/>
        <source>the capture helper&apos;s supervisor has ended</source>
        <translation>انتهى مشرف مساعد الالتقاط</translation>
    </message>
    <message>
        <location filename="../../helper/helper_supervisor.cpp" line="189"/>
        <source>the capture helper&apos;s supervisor did not answer</source>
        <translation>لم يُجب مشرف مساعد الالتقاط</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_flow_control.cpp" line="28"/>
        <source>no network device is chosen for bandwidth control</source>
        <translation>لم يُختر جهاز شبكة للتحكم في عرض النطاق</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_flow_datagrams.cpp" line="124"/>
        <source>raw sockets for posted datagrams (CAP_NET_RAW): %1</source>
        <translation>مقابس خام لحزم البيانات المرسلة (CAP_NET_RAW): %1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_flow_datagrams.cpp" line="136"/>
        <source>eventfd, timerfd: %1</source>
        <translation>eventfd وtimerfd: %1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_flow_driver.cpp" line="86"/>
        <source>another instance holds the capture (the nftables tables &quot;%1&quot;): %2</source>
        <translation>نسخة أخرى تحتفظ بالالتقاط (جداول nftables &quot;%1&quot;): %2</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_flow_driver.cpp" line="139"/>
        <source>%1 and &quot;%2&quot;</source>
        <translation>%1 و&quot;%2&quot;</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_flow_driver.cpp" line="146"/>
        <source>the nftables tables %1 that the capture needs are already there, and no record of the capture helper&apos;s holds them: Quorvel neither takes nor removes them (remove them with %2 to capture here)</source>
        <translation>جداول nftables %1 التي يحتاجها الالتقاط موجودة بالفعل، ولا يحتفظ بها أي سجل لمساعد الالتقاط: لا يأخذها Quorvel ولا يزيلها (أزلها بـ %2 للالتقاط هنا)</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_flow_driver.cpp" line="152"/>
        <source>the nftables table %1 that the capture needs is already there, and no record of the capture helper&apos;s holds it: Quorvel neither takes nor removes it (remove it with %2 to capture here)</source>
        <translation>جدول nftables %1 الذي يحتاجه الالتقاط موجود بالفعل، ولا يحتفظ به أي سجل لمساعد الالتقاط: لا يأخذه Quorvel ولا يزيله (أزله بـ %2 للالتقاط هنا)</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_flow_driver.cpp" line="182"/>
        <source>queue %1: %2</source>
        <translation>الطابور %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_flow_driver.cpp" line="184"/>
        <source>other programs have bound every netfilter queue the capture may use (%1)</source>
        <translation>حجزت برامج أخرى كل طوابير netfilter التي يمكن للالتقاط استخدامها (%1)</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_probe.cpp" line="95"/>
        <location filename="../../helper/netfilter_ruleset.cpp" line="214"/>
        <source>the nftables library did not start</source>
        <translation>لم تبدأ مكتبة nftables</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_probe.cpp" line="107"/>
        <source>nf_tables refused the table</source>
        <translation>رفض nf_tables الجدول</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_probe.cpp" line="116"/>
        <source>the flow filter needs root or the CAP_NET_ADMIN and CAP_NET_RAW capabilities</source>
        <translation>يحتاج مرشح التدفقات إلى root أو إلى قدرتي CAP_NET_ADMIN وCAP_NET_RAW</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_probe.cpp" line="121"/>
        <source>the kernel has no netfilter user-space queue (nfnetlink_queue)</source>
        <translation>لا توجد في النواة طابور netfilter في مساحة المستخدم (nfnetlink_queue)</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_probe.cpp" line="123"/>
        <source>the netfilter user-space queue does not answer: %1</source>
        <translation>لا يستجيب طابور netfilter في مساحة المستخدم: %1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_probe.cpp" line="129"/>
        <source>the kernel&apos;s nf_tables has no NFQUEUE target (nft_compat, xt_NFQUEUE)</source>
        <translation>لا يوجد في nf_tables بالنواة هدف NFQUEUE (nft_compat, xt_NFQUEUE)</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_probe.cpp" line="131"/>
        <source>nf_tables&apos; compatibility layer does not answer: %1</source>
        <translation>لا تستجيب طبقة التوافق في nf_tables: %1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_probe.cpp" line="137"/>
        <source>the kernel&apos;s nf_tables lacks connection tracking or NAT: %1</source>
        <translation>يفتقر nf_tables في النواة إلى تتبع الاتصالات أو NAT: %1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_queue.cpp" line="85"/>
        <source>eventfd: %1</source>
        <translation>eventfd: %1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_queue.cpp" line="89"/>
        <source>netfilter queue socket: %1</source>
        <translation>مقبس طابور netfilter: %1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_queue.cpp" line="111"/>
        <source>binding the netfilter queue: %1</source>
        <translation>ربط طابور netfilter: %1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_queue.cpp" line="128"/>
        <source>configuring the netfilter queue: %1</source>
        <translation>تهيئة طابور netfilter: %1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_ruleset.cpp" line="69"/>
        <location filename="../../helper/netfilter_ruleset.cpp" line="76"/>
        <location filename="../../helper/netfilter_ruleset.cpp" line="83"/>
        <location filename="../../helper/netfilter_ruleset.cpp" line="505"/>
        <source>out of memory</source>
        <translation>نفدت الذاكرة</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_ruleset.cpp" line="111"/>
        <location filename="../../helper/netfilter_ruleset.cpp" line="490"/>
        <source>netfilter socket: %1</source>
        <translation>مقبس netfilter: %1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_ruleset.cpp" line="115"/>
        <source>sending the queue rule: %1</source>
        <translation>إرسال قاعدة الطابور: %1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_ruleset.cpp" line="122"/>
        <source>the queue rule: %1</source>
        <translation>قاعدة الطابور: %1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_ruleset.cpp" line="222"/>
        <source>nftables refused: %1</source>
        <translation>رفض nftables: %1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_ruleset.cpp" line="534"/>
        <source>sending a set element: %1</source>
        <translation>إرسال عنصر مجموعة: %1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_ruleset.cpp" line="540"/>
        <source>adding an element of %1: %2</source>
        <translation>إضافة عنصر من %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_ruleset.cpp" line="541"/>
        <source>deleting an element of %1: %2</source>
        <translation>حذف عنصر من %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/socket_close_events.cpp" line="34"/>
        <source>socket diagnostics: %1</source>
        <translation>تشخيص المقابس: %1</translation>
    </message>
    <message>
        <location filename="../../helper/socket_close_events.cpp" line="47"/>
        <source>listening for socket closes: %1</source>
        <translation>الاستماع لإغلاق المقابس: %1</translation>
    </message>
    <message>
        <location filename="../../helper/tc_flow_control.cpp" line="149"/>
        <location filename="../../platform/helper_client/helper_traffic_control.cpp" line="49"/>
        <source>&quot;%1&quot; is not a network device name</source>
        <translation>&quot;%1&quot; ليس اسم جهاز شبكة</translation>
    </message>
    <message>
        <location filename="../../helper/tc_flow_control.cpp" line="153"/>
        <source>the loopback device is never shaped</source>
        <translation>لا يُقيَّد جهاز الاسترجاع أبدًا</translation>
    </message>
    <message>
        <location filename="../../helper/tc_flow_control.cpp" line="157"/>
        <location filename="../../helper/tc_flow_control.cpp" line="163"/>
        <source>there is no network device &quot;%1&quot;</source>
        <translation>لا يوجد جهاز شبكة &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../../helper/tc_flow_control.cpp" line="168"/>
        <source>&quot;%1&quot; carries the download side of another device&apos;s shaping and is never shaped itself</source>
        <translation>يحمل &quot;%1&quot; جانب التنزيل لتقييد جهاز آخر ولا يُقيَّد هو نفسه أبدًا</translation>
    </message>
    <message>
        <location filename="../../helper/tc_flow_control.cpp" line="173"/>
        <source>configuring traffic control needs the CAP_NET_ADMIN capability</source>
        <translation>تتطلب تهيئة التحكم في حركة المرور قدرة CAP_NET_ADMIN</translation>
    </message>
    <message>
        <location filename="../../helper/tc_flow_control.cpp" line="185"/>
        <source>another instance holds the traffic control of &quot;%1&quot;: %2</source>
        <translation>نسخة أخرى تحتفظ بالتحكم في حركة مرور &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location filename="../../helper/tc_flow_control.cpp" line="205"/>
        <source>cannot read the qdiscs of &quot;%1&quot;: %2</source>
        <translation>تعذّرت قراءة qdisc الخاصة بـ &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location filename="../../helper/tc_flow_control.cpp" line="219"/>
        <source>&quot;%1&quot; already carries a root qdisc (%2 %3) that Quorvel did not make: its traffic is shaped by someone else, so Quorvel leaves it alone (remove it with &quot;sudo tc qdisc del dev %1 root&quot; to shape here)</source>
        <translation>يحمل &quot;%1&quot; بالفعل qdisc جذرًا (%2 %3) لم ينشئه Quorvel: يقيّد حركة مروره طرف آخر، لذا يتركه Quorvel (أزله بـ &quot;sudo tc qdisc del dev %1 root&quot; للتقييد هنا)</translation>
    </message>
    <message>
        <location filename="../../helper/tc_flow_control.cpp" line="224"/>
        <source>&quot;%1&quot; already carries an ingress qdisc (%2 %3) that Quorvel did not make: its traffic is shaped by someone else, so Quorvel leaves it alone (remove it with &quot;sudo tc qdisc del dev %1 ingress&quot; to shape here)</source>
        <translation>يحمل &quot;%1&quot; بالفعل qdisc إدخال (%2 %3) لم ينشئه Quorvel: يقيّد حركة مروره طرف آخر، لذا يتركه Quorvel (أزله بـ &quot;sudo tc qdisc del dev %1 ingress&quot; للتقييد هنا)</translation>
    </message>
    <message>
        <location filename="../../helper/tc_flow_control.cpp" line="234"/>
        <source>the network device &quot;%1&quot; that shaping &quot;%2&quot; needs already exists, made by someone else: Quorvel neither takes nor removes it (remove it with &quot;sudo ip link del dev %1&quot; to shape here)</source>
        <translation>جهاز الشبكة &quot;%1&quot; الذي يحتاجه تقييد &quot;%2&quot; موجود بالفعل وأنشأه طرف آخر: لا يأخذه Quorvel ولا يزيله (أزله بـ &quot;sudo ip link del dev %1&quot; للتقييد هنا)</translation>
    </message>
    <message>
        <location filename="../../helper/tc_output.cpp" line="100"/>
        <location filename="../../helper/tc_output.cpp" line="126"/>
        <source>line %1: class without a byte count</source>
        <translation>السطر %1: فئة بلا عدد بايتات</translation>
    </message>
    <message>
        <location filename="../../helper/tc_output.cpp" line="106"/>
        <source>line %1: unreadable class line</source>
        <translation>السطر %1: سطر فئة لا يُقرأ</translation>
    </message>
    <message>
        <location filename="../../helper/tc_output.cpp" line="115"/>
        <source>line %1: unreadable byte count</source>
        <translation>السطر %1: عدد بايتات لا يُقرأ</translation>
    </message>
    <message>
        <location filename="../../helper/tc_output.cpp" line="118"/>
        <source>line %1: byte count without a class</source>
        <translation>السطر %1: عدد بايتات بلا فئة</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="118"/>
        <source>the capture helper did not answer within %1 s</source>
        <translation>لم يجب مساعد الالتقاط خلال %1 ث</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="120"/>
        <source>the capture helper did not answer within %1 ms</source>
        <translation>لم يجب مساعد الالتقاط خلال %1 ملي ث</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="216"/>
        <source>the capture helper (process %1) did not end within %2 s of its program leaving; it is left to its supervisor</source>
        <translation>لم ينتهِ مساعد الالتقاط (العملية %1) خلال %2 ث من خروج برنامجه؛ تُرك لمشرفه</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="249"/>
        <source>the capture helper did not end this program&apos;s connection within %1 s of its leaving; it is left to the service</source>
        <translation>لم يُنهِ مساعد الالتقاط اتصال هذا البرنامج خلال %1 ث من خروجه؛ تُرك للخدمة</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="262"/>
        <source>you are not a member of the group &quot;%1&quot;, whose members may capture: run &quot;sudo usermod -aG %1 %2&quot;, then log in again</source>
        <translation>لست عضوًا في المجموعة &quot;%1&quot; التي يحق لأعضائها الالتقاط: شغّل &quot;sudo usermod -aG %1 %2&quot; ثم سجّل الدخول مجددًا</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="293"/>
        <source>the capture helper service is not running: start it with &quot;sudo systemctl start quorvel-capture-helper.socket&quot;</source>
        <translation>خدمة مساعد الالتقاط لا تعمل: شغّلها بالأمر ⁨&quot;sudo systemctl start quorvel-capture-helper.socket&quot;⁩</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="296"/>
        <source>the capture helper service is not running: start it with &quot;sudo %1 --listen %2&quot;</source>
        <translation>خدمة مساعد الالتقاط لا تعمل: شغّلها بالأمر ⁨&quot;sudo %1 --listen %2&quot;⁩</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="336"/>
        <source>the capture helper&apos;s socket %1 may not be used by this user: %2</source>
        <translation>لا يحق لهذا المستخدم استخدام مقبس مساعد الالتقاط %1: %2</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="341"/>
        <source>the capture helper takes no more callers now (its socket %1 is full): try again later</source>
        <translation>لا يقبل مساعد الالتقاط متصلين آخرين الآن (مقبسه %1 ممتلئ): حاول مجددًا لاحقًا</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="346"/>
        <source>cannot reach the capture helper at %1: %2</source>
        <translation>يتعذر الوصول إلى مساعد الالتقاط على %1: %2</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="359"/>
        <source>the capture helper&apos;s socket path &quot;%1&quot; is no Unix socket path</source>
        <translation>مسار مقبس مساعد الالتقاط &quot;%1&quot; ليس مسار مقبس Unix</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="381"/>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="398"/>
        <location filename="../../platform/helper_client/helper_machine_settings.cpp" line="134"/>
        <location filename="../../platform/helper_client/helper_traffic_control.cpp" line="72"/>
        <source>the capture helper refused the program: %1</source>
        <translation>رفض مساعد الالتقاط البرنامج: %1</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="397"/>
        <location filename="../../platform/helper_client/helper_machine_settings.cpp" line="136"/>
        <source>the capture helper refused the program</source>
        <translation>رفض مساعد الالتقاط البرنامج</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="405"/>
        <source>the capture helper did not answer</source>
        <translation>لم يجب مساعد الالتقاط</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="406"/>
        <source>the capture helper did not answer: %1</source>
        <translation>لم يجب مساعد الالتقاط: %1</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="414"/>
        <source>the capture helper gave an answer that does not read</source>
        <translation>أعطى مساعد الالتقاط إجابة لا تُقرأ</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/helper_flow_driver.cpp" line="231"/>
        <location filename="../../platform/helper_client/helper_machine_settings.cpp" line="164"/>
        <source>the capture helper ended the conversation: %1</source>
        <translation>أنهى مساعد الالتقاط المحادثة: %1</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/helper_flow_driver.cpp" line="230"/>
        <location filename="../../platform/helper_client/helper_machine_settings.cpp" line="166"/>
        <location filename="../../platform/helper_client/helper_traffic_control.cpp" line="75"/>
        <source>the capture helper ended the conversation</source>
        <translation>أنهى مساعد الالتقاط المحادثة</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/helper_flow_driver.cpp" line="220"/>
        <location filename="../../platform/helper_client/helper_machine_settings.cpp" line="173"/>
        <location filename="../../platform/helper_client/helper_traffic_control.cpp" line="103"/>
        <source>the capture helper&apos;s answer does not read</source>
        <translation>لا يُقرأ رد مساعد الالتقاط</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/helper_traffic_control.cpp" line="52"/>
        <source>more network devices than traffic control takes</source>
        <translation>أجهزة شبكة أكثر مما يقبله التحكم في حركة المرور</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="161"/>
        <source>&quot;%1&quot; is no name the capture helper records</source>
        <translation>&quot;%1&quot; ليس اسمًا يسجّله مساعد الالتقاط</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="173"/>
        <source>not a plain file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="176"/>
        <source>owned by user %1, not the capture helper&apos;s %2</source>
        <translation>يملكه المستخدم %1، لا مستخدم مساعد الالتقاط %2</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="180"/>
        <source>others may read or write it</source>
        <translation>يمكن للآخرين قراءته أو الكتابة فيه</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="183"/>
        <source>it has other names</source>
        <translation>له أسماء أخرى</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="196"/>
        <source>%1: replaced while it was read</source>
        <translation>%1: استُبدل أثناء قراءته</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="315"/>
        <source>the capture helper&apos;s record folder %1 %2</source>
        <translation>مجلد سجل مساعد الالتقاط %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="320"/>
        <source>cannot be read: %1</source>
        <translation>تتعذر قراءته: %1</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="324"/>
        <source>is no folder</source>
        <translation>ليس مجلدًا</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="328"/>
        <source>belongs to user %1, not to the capture helper&apos;s %2</source>
        <translation>يخص المستخدم %1، لا مستخدم مساعد الالتقاط %2</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="333"/>
        <source>is open to others than its owner (it must be mode 0700)</source>
        <translation>مفتوح لغير مالكه (يجب أن يكون بالوضع 0700)</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="338"/>
        <source>is in a folder others may write to</source>
        <translation>يقع في مجلد يمكن للآخرين الكتابة فيه</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="347"/>
        <source>the capture helper cannot find its own program: %1</source>
        <translation>لا يجد مساعد الالتقاط برنامجه: %1</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="366"/>
        <source>the capture helper cannot tell its network namespace: %1</source>
        <translation>لا يستطيع مساعد الالتقاط تحديد مساحة أسماء الشبكة الخاصة به: %1</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="372"/>
        <source>the capture helper cannot make its record in %1: %2</source>
        <translation>لا يستطيع مساعد الالتقاط إنشاء سجله في %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="379"/>
        <source>the capture helper cannot hold its record %1: %2</source>
        <translation>لا يستطيع مساعد الالتقاط قفل سجله %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="402"/>
        <source>the capture helper&apos;s record is closed</source>
        <translation>سجل مساعد الالتقاط مغلق</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="411"/>
        <source>the capture helper cannot read its record %1: %2</source>
        <translation>لا يستطيع مساعد الالتقاط قراءة سجله %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="416"/>
        <source>the capture helper&apos;s record of its changes has reached its limit of %1 bytes: it makes no more changes until it is started again</source>
        <translation>بلغ سجل تغييرات مساعد الالتقاط حده البالغ %1 بايت: لن يُجري تغييرات أخرى حتى يُشغَّل من جديد</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="425"/>
        <source>the capture helper cannot write its record %1: %2</source>
        <translation>لا يستطيع مساعد الالتقاط الكتابة في سجله %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="436"/>
        <location filename="../../helper/helper_record.cpp" line="463"/>
        <source>&quot;%1&quot; is no gateway the capture helper records</source>
        <translation>&quot;%1&quot; ليس بوابة يسجّلها مساعد الالتقاط</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="479"/>
        <source>&quot;%1&quot; is nothing the capture helper records</source>
        <translation>&quot;%1&quot; ليس شيئًا يسجّله مساعد الالتقاط</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="501"/>
        <location filename="../../helper/helper_record.cpp" line="524"/>
        <source>&quot;%1&quot; is no mark the capture helper gives</source>
        <translation>&quot;%1&quot; ليست علامة يمنحها مساعد الالتقاط</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="595"/>
        <source>the capture helper cannot open its record folder %1: %2</source>
        <translation>لا يستطيع مساعد الالتقاط فتح مجلد سجله %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="603"/>
        <source>the capture helper cannot hold its record folder %1: %2</source>
        <translation>لا يستطيع مساعد الالتقاط قفل مجلد سجله %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="609"/>
        <source>another capture helper has held the record folder %1 for over %2: a helper that is stopped or frozen (as its user&apos;s control group may be) keeps it until it goes on; start Quorvel again later</source>
        <translation>يحتجز مساعد التقاط آخر مجلد السجل %1 منذ أكثر من %2: المساعد المتوقف أو المجمَّد (كما قد تكون مجموعة التحكم لمستخدمه) يحتفظ به حتى يستأنف؛ شغّل Quorvel مجددًا لاحقًا</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="632"/>
        <source>what an earlier capture helper changed could not be undone: the capture helper cannot read its record folder %1: %2</source>
        <translation>تعذّر التراجع عمّا غيّره مساعد التقاط سابق: لا يستطيع مساعد الالتقاط قراءة مجلد سجله %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="636"/>
        <source>no network namespace</source>
        <translation>لا توجد مساحة أسماء شبكة</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="677"/>
        <source>what an earlier capture helper changed could not be undone: %1</source>
        <translation>تعذّر التراجع عمّا غيّره مساعد التقاط سابق: %1</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="713"/>
        <location filename="../../helper/service_connections.cpp" line="66"/>
        <source>user %1 already runs %2 capture helpers, the most one user may at once: end another Quorvel first</source>
        <translation>يشغّل المستخدم %1 بالفعل %2 من مساعدي الالتقاط، وهو أقصى ما يُسمح به لمستخدم واحد في آن واحد: أنهِ Quorvel آخر أولًا</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="44"/>
        <source>unlimited</source>
        <translation>غير محدود</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="53"/>
        <source>file size</source>
        <translation>حجم الملف</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="54"/>
        <source>address space</source>
        <translation>مساحة العناوين</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="55"/>
        <source>data size</source>
        <translation>حجم البيانات</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="56"/>
        <source>stack size</source>
        <translation>حجم المكدس</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="57"/>
        <source>open files</source>
        <translation>الملفات المفتوحة</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="59"/>
        <source>processes</source>
        <translation>العمليات</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="60"/>
        <source>processor time</source>
        <translation>وقت المعالج</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="65"/>
        <source>the capture helper cannot read its %1 limit: %2</source>
        <translation>لا يستطيع مساعد الالتقاط قراءة حد %1 الخاص به: %2</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="85"/>
        <source>the capture helper cannot raise its %1 limit: %2</source>
        <translation>لا يستطيع مساعد الالتقاط رفع حد %1 الخاص به: %2</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="96"/>
        <source>the capture helper cannot set its timer slack: %1</source>
        <translation>لا يستطيع مساعد الالتقاط ضبط مهلة مؤقّته: %1</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="102"/>
        <source>the capture helper was started under the idle scheduling policy, which would hold back the checks it makes on time, and cannot leave it: start Quorvel without it</source>
        <translation>شُغّل مساعد الالتقاط تحت سياسة الجدولة idle التي ستؤخر فحوصه في وقتها، ولا يستطيع الخروج منها: شغّل Quorvel دونها</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="134"/>
        <source>the capture helper cannot drop the groups it was started with: %1</source>
        <translation>لا يستطيع مساعد الالتقاط التخلي عن المجموعات التي شُغّل بها: %1</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="140"/>
        <source>the capture helper was started at a nice value it cannot leave: start it at nice 0</source>
        <translation>شُغّل مساعد الالتقاط بقيمة nice لا يستطيع تركها: شغّله بقيمة nice 0</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="146"/>
        <source>the capture helper was started under a scheduling policy it cannot leave: start it under the normal one</source>
        <translation>شُغّل مساعد الالتقاط تحت سياسة جدولة لا يستطيع تركها: شغّله تحت السياسة العادية</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="154"/>
        <source>the capture helper cannot reset its I/O priority: %1</source>
        <translation>لا يستطيع مساعد الالتقاط إعادة ضبط أولوية الإدخال/الإخراج: %1</translation>
    </message>
    <message>
        <location filename="../../helper/main.cpp" line="80"/>
        <source>the capture helper holds no %1 (its systemd unit grants them; without systemd, root starts it: %2 --listen /run/quorvel/capture-helper.socket)</source>
        <translation>لا يملك مساعد الالتقاط %1 (تمنحها وحدة systemd الخاصة به؛ ودون systemd يشغّله root: %2 --listen /run/quorvel/capture-helper.socket)</translation>
    </message>
    <message>
        <location filename="../../helper/main.cpp" line="89"/>
        <source>CAP_NET_ADMIN and CAP_NET_RAW capabilities</source>
        <translation>صلاحيتي CAP_NET_ADMIN وCAP_NET_RAW</translation>
    </message>
    <message>
        <location filename="../../helper/main.cpp" line="191"/>
        <source>CAP_NET_ADMIN capability</source>
        <translation>صلاحية CAP_NET_ADMIN</translation>
    </message>
    <message>
        <location filename="../../helper/main.cpp" line="253"/>
        <source>the capture helper cannot change to the root folder</source>
        <translation>لا يستطيع مساعد الالتقاط الانتقال إلى المجلد الجذر</translation>
    </message>
    <message>
        <location filename="../../helper/main.cpp" line="259"/>
        <source>the capture helper cannot open /dev/null</source>
        <translation>لا يستطيع مساعد الالتقاط فتح ‎/dev/null</translation>
    </message>
    <message>
        <location filename="../../helper/main.cpp" line="338"/>
        <source>the capture helper cannot watch its signals</source>
        <translation>لا يستطيع مساعد الالتقاط مراقبة إشاراته</translation>
    </message>
    <message>
        <location filename="../../helper/service_connections.cpp" line="60"/>
        <source>the capture helper already serves %1 connections, the most it serves at once: start Quorvel again later</source>
        <translation>يخدم مساعد الالتقاط بالفعل %1 من الاتصالات، وهو أقصى ما يخدمه في آن واحد: شغّل Quorvel مجددًا لاحقًا</translation>
    </message>
    <message>
        <location filename="../../helper/service_connections.cpp" line="89"/>
        <source>the capture helper cannot serve another connection now: start Quorvel again later</source>
        <translation>لا يستطيع مساعد الالتقاط خدمة اتصال آخر الآن: شغّل Quorvel مجددًا لاحقًا</translation>
    </message>
    <message>
        <location filename="../../helper/service_connections.cpp" line="191"/>
        <source>the capture helper cannot tell who the caller is</source>
        <translation>لا يستطيع مساعد الالتقاط معرفة من المتصل</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="55"/>
        <source>cannot look at %1: %2</source>
        <translation>تتعذر معاينة %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="58"/>
        <source>%1 is there and is no socket: the capture helper replaces nothing but a stale socket of its own (remove it, or listen elsewhere)</source>
        <translation>%1 موجود وليس مقبسًا: لا يستبدل مساعد الالتقاط إلا مقبسًا قديمًا خاصًا به (احذفه، أو استمع في مكان آخر)</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="64"/>
        <source>another program already listens at %1 (a capture helper running already?): the capture helper leaves it alone</source>
        <translation>يستمع برنامج آخر بالفعل على %1 (هل يعمل مساعد التقاط بالفعل؟): يتركه مساعد الالتقاط كما هو</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="70"/>
        <source>cannot remove the stale socket %1: %2</source>
        <translation>تتعذر إزالة المقبس القديم %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="84"/>
        <source>there is no group &quot;%1&quot; to give the capture helper&apos;s socket</source>
        <translation>لا توجد مجموعة &quot;%1&quot; لمنحها مقبس مساعد الالتقاط</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="116"/>
        <source>the capture helper&apos;s socket must be given as an absolute path, not %1</source>
        <translation>يجب إعطاء مقبس مساعد الالتقاط بمسار مطلق، لا %1</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="122"/>
        <source>the capture helper&apos;s socket path %1 is too long for a Unix socket</source>
        <translation>مسار مقبس مساعد الالتقاط %1 أطول من أن يكون لمقبس Unix</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="136"/>
        <source>cannot make the folder of the capture helper&apos;s socket %1: %2</source>
        <translation>يتعذر إنشاء مجلد مقبس مساعد الالتقاط %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="144"/>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="367"/>
        <source>cannot make the capture helper&apos;s socket: %1</source>
        <translation>يتعذر إنشاء مقبس مساعد الالتقاط: %1</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="153"/>
        <location filename="../../helper/service_socket.cpp" line="169"/>
        <source>cannot listen at %1: %2</source>
        <translation>يتعذر الاستماع على %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="157"/>
        <source>cannot look at the capture helper&apos;s socket %1: %2</source>
        <translation>تتعذر معاينة مقبس مساعد الالتقاط %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="163"/>
        <source>cannot give the capture helper&apos;s socket %1 to its group: %2</source>
        <translation>يتعذر منح مقبس مساعد الالتقاط %1 لمجموعته: %2</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="178"/>
        <source>the capture helper was given no socket: start it with --listen PATH, or through its systemd socket unit</source>
        <translation>لم يُعطَ مساعد الالتقاط أي مقبس: شغّله بـ ‎--listen PATH، أو عبر وحدة مقبس systemd الخاصة به</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="182"/>
        <source>systemd passed the capture helper %1 sockets; it takes exactly one</source>
        <translation>مرّر systemd إلى مساعد الالتقاط %1 من المقابس؛ وهو يأخذ مقبسًا واحدًا بالضبط</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="194"/>
        <source>the socket systemd passed the capture helper is no listening SOCK_SEQPACKET Unix socket (ListenSequentialPacket= in its socket unit)</source>
        <translation>المقبس الذي مرّره systemd إلى مساعد الالتقاط ليس مقبس Unix من نوع SOCK_SEQPACKET في حالة استماع (ListenSequentialPacket=‎ في وحدة المقبس)</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/capture_helper_protocol.cpp" line="79"/>
        <source>a message of %1 bytes</source>
        <translation>رسالة من %1 بايت</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/capture_helper_protocol.cpp" line="91"/>
        <source>protocol version %1, not %2</source>
        <translation>إصدار البروتوكول %1، لا %2</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/capture_helper_protocol.cpp" line="96"/>
        <source>unknown message type %1</source>
        <translation>نوع رسالة غير معروف %1</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/capture_helper_protocol.cpp" line="101"/>
        <source>a message that says %1 payload bytes and holds %2</source>
        <translation>رسالة تذكر %1 بايت من الحمولة وتحوي %2</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/helper_network_namespace.cpp" line="62"/>
        <source>cannot open this program&apos;s network namespace: %1</source>
        <translation>يتعذر فتح مساحة أسماء الشبكة لهذا البرنامج: %1</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/helper_network_namespace.cpp" line="84"/>
        <source>cannot reach the capture helper: %1</source>
        <translation>يتعذر الوصول إلى مساعد الالتقاط: %1</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/helper_network_namespace.cpp" line="94"/>
        <source>the capture helper cannot tell its own network namespace: %1</source>
        <translation>لا يستطيع مساعد الالتقاط تحديد مساحة أسماء الشبكة الخاصة به: %1</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/helper_network_namespace.cpp" line="99"/>
        <source>the program did not say which network namespace it runs in</source>
        <translation>لم يذكر البرنامج مساحة أسماء الشبكة التي يعمل فيها</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/helper_network_namespace.cpp" line="111"/>
        <source>the program&apos;s first message could not be read: %1</source>
        <translation>تعذّرت قراءة أول رسالة من البرنامج: %1</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/helper_network_namespace.cpp" line="120"/>
        <source>the program did not begin by passing its network namespace (it may be of another version than the capture helper)</source>
        <translation>لم يبدأ البرنامج بتمرير مساحة أسماء الشبكة الخاصة به (قد يكون من إصدار غير إصدار مساعد الالتقاط)</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/helper_network_namespace.cpp" line="126"/>
        <source>the capture helper cannot read the program&apos;s network namespace: %1</source>
        <translation>لا يستطيع مساعد الالتقاط قراءة مساحة أسماء الشبكة للبرنامج: %1</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/helper_network_namespace.cpp" line="131"/>
        <source>the capture helper serves the network namespace %1 only, and this program runs in %2: start a capture helper inside that namespace (as root: quorvel-capture-helper --listen PATH) and point the program at it with QUORVEL_CAPTURE_HELPER_SOCKET=PATH</source>
        <translation>يخدم مساعد الالتقاط مساحة أسماء الشبكة %1 فقط، وهذا البرنامج يعمل في %2: شغّل مساعد التقاط داخل تلك المساحة (بصلاحية root: quorvel-capture-helper --listen PATH) ووجّه البرنامج إليه بـ QUORVEL_CAPTURE_HELPER_SOCKET=PATH</translation>
    </message>
    <message>
        <location filename="../../helper/service_identity.cpp" line="58"/>
        <source>there is no system user %1 for the installed capture helper to run as (reinstalling the package makes it)</source>
        <translation>لا يوجد مستخدم نظام %1 ليعمل به مساعد الالتقاط المثبّت (إعادة تثبيت الحزمة تنشئه)</translation>
    </message>
    <message>
        <location filename="../../helper/service_identity.cpp" line="67"/>
        <source>the system user %1 is the superuser: the capture helper runs as no superuser</source>
        <translation>مستخدم النظام %1 هو المستخدم الجذر: لا يعمل مساعد الالتقاط بصلاحيات المستخدم الجذر</translation>
    </message>
    <message>
        <location filename="../../helper/service_identity.cpp" line="74"/>
        <source>the capture helper cannot refuse itself new rights: %1</source>
        <translation>لا يستطيع مساعد الالتقاط أن يمنع عن نفسه صلاحيات جديدة: %1</translation>
    </message>
    <message>
        <location filename="../../helper/service_identity.cpp" line="80"/>
        <source>the capture helper cannot narrow its bounding set: %1</source>
        <translation>لا يستطيع مساعد الالتقاط تضييق مجموعته الحدّية: %1</translation>
    </message>
    <message>
        <location filename="../../helper/service_identity.cpp" line="84"/>
        <source>the capture helper cannot keep its capabilities as it changes user: %1</source>
        <translation>لا يستطيع مساعد الالتقاط الاحتفاظ بصلاحياته وهو يغيّر المستخدم: %1</translation>
    </message>
    <message>
        <location filename="../../helper/service_identity.cpp" line="88"/>
        <source>the capture helper cannot take the group of %2: %1</source>
        <translation>لا يستطيع مساعد الالتقاط أخذ مجموعة %2: %1</translation>
    </message>
    <message>
        <location filename="../../helper/service_identity.cpp" line="92"/>
        <source>the capture helper cannot become %2: %1</source>
        <translation>لا يستطيع مساعد الالتقاط أن يصبح %2: %1</translation>
    </message>
    <message>
        <location filename="../../helper/service_identity.cpp" line="104"/>
        <source>the capture helper cannot keep CAP_NET_ADMIN and CAP_NET_RAW alone: %1</source>
        <translation>لا يستطيع مساعد الالتقاط الإبقاء على CAP_NET_ADMIN وCAP_NET_RAW وحدهما: %1</translation>
    </message>
    <message>
        <location filename="../../helper/service_identity.cpp" line="110"/>
        <source>the capture helper cannot pass its capabilities on to the tools it runs: %1</source>
        <translation>لا يستطيع مساعد الالتقاط تمرير صلاحياته إلى الأدوات التي يشغّلها: %1</translation>
    </message>
    <message>
        <location filename="../../helper/service_identity.cpp" line="115"/>
        <source>the capture helper did not become %1</source>
        <translation>لم يصبح مساعد الالتقاط %1</translation>
    </message>
    <message>
        <location filename="../app/platform_text.cpp" line="90"/>
        <source>%1; %2</source>
        <translation>%1؛ %2</translation>
    </message>
    <message>
        <location filename="../app/platform_text.cpp" line="91"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="20"/>
        <source>Operation not permitted</source>
        <translation>العملية غير مسموح بها</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="21"/>
        <source>No such file or directory</source>
        <translation>لا يوجد ملف أو دليل بهذا الاسم</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="22"/>
        <source>No such process</source>
        <translation>لا توجد عملية كهذه</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="23"/>
        <source>Interrupted system call</source>
        <translation>تمت مقاطعة استدعاء النظام</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="24"/>
        <source>Input/output error</source>
        <translation>خطأ في الإدخال/الإخراج</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="25"/>
        <source>No such device or address</source>
        <translation>لا يوجد جهاز أو عنوان كهذا</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="26"/>
        <source>Argument list too long</source>
        <translation>قائمة المعاملات طويلة جدًا</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="27"/>
        <source>Exec format error</source>
        <translation>خطأ في صيغة الملف التنفيذي</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="28"/>
        <source>Bad file descriptor</source>
        <translation>واصف ملف غير صالح</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="29"/>
        <source>No child processes</source>
        <translation>لا توجد عمليات فرعية</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="30"/>
        <source>Resource temporarily unavailable</source>
        <translation>المورد غير متاح مؤقتًا</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="31"/>
        <source>Cannot allocate memory</source>
        <translation>تعذّر حجز الذاكرة</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="32"/>
        <source>Permission denied</source>
        <translation>تم رفض الإذن</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="33"/>
        <source>Bad address</source>
        <translation>عنوان غير صالح</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="34"/>
        <source>Device or resource busy</source>
        <translation>الجهاز أو المورد مشغول</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="35"/>
        <source>File exists</source>
        <translation>الملف موجود</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="36"/>
        <source>Invalid cross-device link</source>
        <translation>رابط غير صالح بين الأجهزة</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="37"/>
        <source>No such device</source>
        <translation>لا يوجد جهاز كهذا</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="38"/>
        <source>Not a directory</source>
        <translation>ليس دليلًا</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="39"/>
        <source>Is a directory</source>
        <translation>هذا دليل</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="40"/>
        <source>Invalid argument</source>
        <translation>معامل غير صالح</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="41"/>
        <source>Too many open files in system</source>
        <translation>عدد كبير جدًا من الملفات المفتوحة في النظام</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="42"/>
        <source>Too many open files</source>
        <translation>عدد كبير جدًا من الملفات المفتوحة</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="43"/>
        <source>Text file busy</source>
        <translation>الملف التنفيذي مشغول</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="44"/>
        <source>File too large</source>
        <translation>الملف كبير جدًا</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="45"/>
        <source>No space left on device</source>
        <translation>لم تبقَ مساحة على الجهاز</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="46"/>
        <source>Read-only file system</source>
        <translation>نظام ملفات للقراءة فقط</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="47"/>
        <source>Broken pipe</source>
        <translation>أنبوب مكسور</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="48"/>
        <source>File name too long</source>
        <translation>اسم الملف طويل جدًا</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="49"/>
        <source>Function not implemented</source>
        <translation>الوظيفة غير منفَّذة</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="50"/>
        <source>Directory not empty</source>
        <translation>الدليل ليس فارغًا</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="51"/>
        <source>Too many levels of symbolic links</source>
        <translation>مستويات كثيرة جدًا من الروابط الرمزية</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="52"/>
        <source>Protocol error</source>
        <translation>خطأ في البروتوكول</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="53"/>
        <source>Bad message</source>
        <translation>رسالة غير صالحة</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="54"/>
        <source>Message too long</source>
        <translation>الرسالة طويلة جدًا</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="55"/>
        <source>Socket operation on non-socket</source>
        <translation>عملية مقبس على ما ليس مقبسًا</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="56"/>
        <source>Protocol not available</source>
        <translation>البروتوكول غير متاح</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="57"/>
        <source>Protocol not supported</source>
        <translation>البروتوكول غير مدعوم</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="58"/>
        <source>Operation not supported</source>
        <translation>العملية غير مدعومة</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="59"/>
        <source>Address family not supported by protocol</source>
        <translation>عائلة العناوين غير مدعومة من البروتوكول</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="60"/>
        <source>Address already in use</source>
        <translation>العنوان مستخدم بالفعل</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="61"/>
        <source>Cannot assign requested address</source>
        <translation>تعذّر تعيين العنوان المطلوب</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="62"/>
        <source>Network is down</source>
        <translation>الشبكة معطّلة</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="63"/>
        <source>Network is unreachable</source>
        <translation>لا يمكن الوصول إلى الشبكة</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="64"/>
        <source>Software caused connection abort</source>
        <translation>أجهض البرنامج الاتصال</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="65"/>
        <source>Connection reset by peer</source>
        <translation>أعاد الطرف الآخر تعيين الاتصال</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="66"/>
        <source>No buffer space available</source>
        <translation>لا تتوفر مساحة في المخزن المؤقت</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="67"/>
        <source>Transport endpoint is not connected</source>
        <translation>نقطة نهاية النقل غير متصلة</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="68"/>
        <source>Connection timed out</source>
        <translation>انتهت مهلة الاتصال</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="69"/>
        <source>Connection refused</source>
        <translation>تم رفض الاتصال</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="70"/>
        <source>No route to host</source>
        <translation>لا يوجد مسار إلى المضيف</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="71"/>
        <source>Disk quota exceeded</source>
        <translation>تم تجاوز حصة القرص</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="85"/>
        <source>Unknown error</source>
        <translation>خطأ غير معروف</translation>
    </message>
</context>
<context>
    <name>quorvel::AppController</name>
    <message>
        <location filename="../controllers/app_controller.cpp" line="549"/>
        <source>Failed</source>
        <translation>فشل</translation>
    </message>
    <message>
        <location filename="../controllers/app_controller.cpp" line="549"/>
        <source>Could not open URL %1 in your browser.</source>
        <translation>تعذّر فتح عنوان URL %1 في المتصفح.</translation>
    </message>
</context>
<context>
    <name>quorvel::AppUpdater</name>
    <message>
        <location filename="../services/app_updater.cpp" line="120"/>
        <source>Updating to %1</source>
        <translation>جارٍ التحديث إلى الإصدار %1</translation>
    </message>
    <message>
        <location filename="../services/app_updater.cpp" line="267"/>
        <source>The package&apos;s signature could not be fetched: %1</source>
        <translation>تعذّر جلب توقيع الحزمة: %1</translation>
    </message>
    <message>
        <location filename="../services/app_updater.cpp" line="328"/>
        <location filename="../services/app_updater.cpp" line="347"/>
        <source>Update downloaded</source>
        <translation>تم تنزيل التحديث</translation>
    </message>
    <message>
        <location filename="../services/app_updater.cpp" line="331"/>
        <source>Version %1 was downloaded and its signature checked. Install it with your system&apos;s package tools:
%2
or open it in your desktop&apos;s software installer.</source>
        <translation>تم تنزيل الإصدار %1 والتحقق من توقيعه. ثبّته باستخدام أدوات الحزم في نظامك:
%2
أو افتحه في مثبّت البرامج على سطح المكتب.</translation>
    </message>
    <message>
        <location filename="../services/app_updater.cpp" line="334"/>
        <source>Packages for other systems: %1</source>
        <translation>حزم للأنظمة الأخرى: %1</translation>
    </message>
    <message>
        <location filename="../services/app_updater.cpp" line="335"/>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <location filename="../services/app_updater.cpp" line="335"/>
        <source>Open in software installer</source>
        <translation>فتح في مثبّت البرامج</translation>
    </message>
    <message>
        <location filename="../services/app_updater.cpp" line="348"/>
        <source>No software installer opened %1. Install it with your system&apos;s package tools:
%2</source>
        <translation>لم يفتح أي مثبّت برامج %1. ثبّته باستخدام أدوات الحزم في نظامك:
%2</translation>
    </message>
    <message>
        <location filename="../services/app_updater.cpp" line="354"/>
        <source>Failed to launch %1</source>
        <translation>تعذّر تشغيل %1</translation>
    </message>
    <message>
        <location filename="../services/app_updater.cpp" line="364"/>
        <source>Update failed</source>
        <translation>فشل التحديث</translation>
    </message>
    <message>
        <location filename="../services/app_updater.cpp" line="302"/>
        <source>The downloaded file is not a Debian package and was removed: %1</source>
        <translation>الملف الذي تم تنزيله ليس حزمة Debian وقد أُزيل: %1</translation>
    </message>
    <message>
        <location filename="../services/app_updater.cpp" line="309"/>
        <source>The downloaded package is not the offered update and was removed: it holds %1 %2, where %3 %4, newer than %5, was offered.</source>
        <translation>الحزمة التي تم تنزيلها ليست التحديث المعروض وقد أُزيلت: إنها تحتوي على %1 %2، بينما عُرض %3 %4 الأحدث من %5.</translation>
    </message>
</context>
<context>
    <name>quorvel::DiagnosticTest</name>
    <message>
        <location filename="../diagnostics/diagnostic_test.cpp" line="117"/>
        <source>DNS resolution timed out</source>
        <translation>انتهت مهلة تحليل DNS</translation>
    </message>
    <message>
        <location filename="../diagnostics/diagnostic_test.cpp" line="150"/>
        <source>Host %1 lookup failed: %2</source>
        <translation>فشل البحث عن المضيف %1: %2</translation>
    </message>
</context>
<context>
    <name>quorvel::DiagnosticsController</name>
    <message>
        <location filename="../diagnostics/diagnostics_controller.cpp" line="205"/>
        <source>Monitoring started</source>
        <translation>بدأت المراقبة</translation>
    </message>
    <message>
        <location filename="../diagnostics/diagnostics_controller.cpp" line="205"/>
        <source>Monitoring stopped</source>
        <translation>توقفت المراقبة</translation>
    </message>
</context>
<context>
    <name>quorvel::DnsTest</name>
    <message>
        <location filename="../diagnostics/dns_test.cpp" line="86"/>
        <source>Cannot determine the system DNS servers</source>
        <translation>تعذّر تحديد خوادم DNS الخاصة بالنظام</translation>
    </message>
    <message>
        <location filename="../diagnostics/dns_test.cpp" line="127"/>
        <source>Local Network</source>
        <translation>الشبكة المحلية</translation>
    </message>
    <message>
        <location filename="../diagnostics/dns_test.cpp" line="128"/>
        <source>Local DNS server</source>
        <translation>خادم DNS المحلي</translation>
    </message>
    <message>
        <location filename="../diagnostics/dns_test.cpp" line="133"/>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <location filename="../diagnostics/dns_test.cpp" line="190"/>
        <source>DNS resolution is not working, check your DNS configuration</source>
        <translation>تحليل DNS لا يعمل، تحقق من إعدادات DNS</translation>
    </message>
</context>
<context>
    <name>quorvel::FileDownloader</name>
    <message>
        <location filename="../storage/file_downloader.cpp" line="28"/>
        <source>The download is larger than %1 bytes</source>
        <translation>حجم التنزيل أكبر من %1 بايت</translation>
    </message>
    <message>
        <location filename="../storage/file_downloader.cpp" line="80"/>
        <location filename="../storage/file_downloader.cpp" line="188"/>
        <source>Network error %1: %2</source>
        <translation>خطأ في الشبكة %1: %2</translation>
    </message>
    <message>
        <location filename="../storage/file_downloader.cpp" line="133"/>
        <source>The download is larger than the %1 bytes announced</source>
        <translation>حجم التنزيل أكبر من %1 بايت المعلن عنها</translation>
    </message>
    <message>
        <location filename="../storage/file_downloader.cpp" line="110"/>
        <source>The download stopped to keep %1 MB free on the disk of %2</source>
        <translation>توقف التنزيل للإبقاء على %1 ميغابايت حرة على قرص %2</translation>
    </message>
</context>
<context>
    <name>quorvel::FpsBoostController</name>
    <message>
        <location filename="../pcboost/fps_boost_controller.cpp" line="583"/>
        <source>no network adapter here lets Energy-Efficient Ethernet be switched</source>
        <translation>لا يوجد هنا محوّل شبكة يسمح بتبديل Energy-Efficient Ethernet</translation>
    </message>
    <message>
        <location filename="../pcboost/fps_boost_controller.cpp" line="587"/>
        <source>the power profile needs power-profiles-daemon, which does not answer</source>
        <translation>يحتاج ملف الطاقة إلى power-profiles-daemon، وهو لا يستجيب</translation>
    </message>
    <message>
        <location filename="../pcboost/fps_boost_controller.cpp" line="592"/>
        <source>not available on this system</source>
        <translation>غير متاح على هذا النظام</translation>
    </message>
</context>
<context>
    <name>quorvel::GamePageController</name>
    <message>
        <location filename="../controllers/game_page_route_diagram.cpp" line="85"/>
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <location filename="../controllers/game_page_route_diagram.cpp" line="241"/>
        <source>IPv6 route</source>
        <translation>مسار IPv6</translation>
    </message>
    <message>
        <location filename="../controllers/game_page_route_diagram.cpp" line="241"/>
        <source>IPv4 route</source>
        <translation>مسار IPv4</translation>
    </message>
    <message>
        <location filename="../controllers/game_page_app_selection.cpp" line="314"/>
        <source>Routes</source>
        <translation>المسارات</translation>
    </message>
    <message>
        <location filename="../controllers/game_page_route_choice.cpp" line="161"/>
        <source>Routes configuration</source>
        <translation>إعداد المسارات</translation>
    </message>
</context>
<context>
    <name>quorvel::GeneralSettingsController</name>
    <message>
        <location filename="../controllers/general_settings_controller.cpp" line="162"/>
        <source>Netfilter is not available</source>
        <translation>‏Netfilter غير متاح</translation>
    </message>
    <message>
        <location filename="../controllers/general_settings_controller.cpp" line="163"/>
        <source>Netfilter is not available: %1</source>
        <translation>‏Netfilter غير متاح: %1</translation>
    </message>
    <message>
        <location filename="../controllers/general_settings_controller.cpp" line="170"/>
        <source>The TUN pair is not available</source>
        <translation>زوج TUN غير متاح</translation>
    </message>
    <message>
        <location filename="../controllers/general_settings_controller.cpp" line="171"/>
        <source>The TUN pair is not available: %1</source>
        <translation>زوج TUN غير متاح: %1</translation>
    </message>
    <message>
        <location filename="../controllers/general_settings_controller.cpp" line="204"/>
        <source>Cannot change packet redirection method</source>
        <translation>تعذّر تغيير طريقة إعادة توجيه الحزم</translation>
    </message>
    <message>
        <location filename="../controllers/general_settings_controller.cpp" line="211"/>
        <source>Restart needed</source>
        <translation>يلزم إعادة التشغيل</translation>
    </message>
    <message>
        <location filename="../controllers/general_settings_controller.cpp" line="211"/>
        <source>Please restart the system to use the NDIS driver</source>
        <translation>يُرجى إعادة تشغيل النظام لاستخدام برنامج تشغيل NDIS</translation>
    </message>
    <message>
        <location filename="../controllers/general_settings_controller.cpp" line="212"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location filename="../controllers/general_settings_controller.cpp" line="212"/>
        <source>Restart</source>
        <translation>إعادة التشغيل</translation>
    </message>
    <message>
        <location filename="../controllers/general_settings_controller.cpp" line="234"/>
        <source>Netfilter cannot be chosen now: %1</source>
        <translation>‏Netfilter لا يمكن اختياره الآن: %1</translation>
    </message>
    <message>
        <location filename="../controllers/general_settings_controller.cpp" line="342"/>
        <source>Cannot modify startup</source>
        <translation>تعذّر تعديل التشغيل التلقائي</translation>
    </message>
</context>
<context>
    <name>quorvel::LoginController</name>
    <message>
        <location filename="../login/login_flow.cpp" line="104"/>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <location filename="../login/login_flow.cpp" line="275"/>
        <source>Logging in</source>
        <translation>جارٍ تسجيل الدخول</translation>
    </message>
    <message>
        <location filename="../login/login_progress.cpp" line="94"/>
        <source>Loading apps</source>
        <translation>جارٍ تحميل التطبيقات</translation>
    </message>
    <message>
        <location filename="../login/login_progress.cpp" line="97"/>
        <source>Loading configuration</source>
        <translation>جارٍ تحميل الإعدادات</translation>
    </message>
</context>
<context>
    <name>quorvel::MessageDialog</name>
    <message>
        <location filename="../app/error_interface.cpp" line="113"/>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <location filename="../app/error_interface.cpp" line="114"/>
        <source>No</source>
        <translation>لا</translation>
    </message>
</context>
<context>
    <name>quorvel::NetworkMapController</name>
    <message>
        <location filename="../login/network_map_controller.cpp" line="208"/>
        <source>(Routes:</source>
        <translation>(المسارات:</translation>
    </message>
    <message>
        <location filename="../login/network_map_controller.cpp" line="263"/>
        <source>Could not discover network by using %1 because your ISP limits number of request.</source>
        <translation>تعذّر استكشاف الشبكة باستخدام %1 لأن مزوّد الإنترنت يحدّ من عدد الطلبات.</translation>
    </message>
    <message>
        <location filename="../login/network_map_controller.cpp" line="265"/>
        <source>Change the method to %1 and try again?</source>
        <translation>هل تريد تغيير الطريقة إلى %1 والمحاولة مرة أخرى؟</translation>
    </message>
</context>
<context>
    <name>quorvel::QuorvelApp</name>
    <message>
        <location filename="../app/quorvel_app_connections.cpp" line="213"/>
        <source>Running: %1 (%2)</source>
        <translation>قيد التشغيل: %1 (%2)</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_connections.cpp" line="288"/>
        <source>Connected rejected</source>
        <translation>تم رفض الاتصال</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="156"/>
        <source>Restart needed</source>
        <translation>يلزم إعادة التشغيل</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="156"/>
        <source>Please restart the system to use the NDIS driver</source>
        <translation>يُرجى إعادة تشغيل النظام لاستخدام برنامج تشغيل NDIS</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="157"/>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="235"/>
        <location filename="../app/quorvel_app_stop.cpp" line="97"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="157"/>
        <source>Restart</source>
        <translation>إعادة التشغيل</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="169"/>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="174"/>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="315"/>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="325"/>
        <source>Proxy error</source>
        <translation>خطأ في البروكسي</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="170"/>
        <source>Game traffic cannot be captured: %1</source>
        <translation>لا يمكن التقاط حركة بيانات الألعاب: %1</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="174"/>
        <source>No packet redirection methods available</source>
        <translation>لا تتوفر طرق لإعادة توجيه الحزم</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="179"/>
        <source>Starting Proxy</source>
        <translation>جارٍ تشغيل البروكسي</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="232"/>
        <location filename="../app/quorvel_app_stop.cpp" line="94"/>
        <source>Turn off Quorvel optimization</source>
        <translation>إيقاف تحسين Quorvel</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="233"/>
        <location filename="../app/quorvel_app_stop.cpp" line="95"/>
        <source>All active connections will be stopped. You won’t be able to optimize any applications until the toggle is turned back on.</source>
        <translation>ستتوقف جميع الاتصالات النشطة. لن تتمكن من تحسين أي تطبيقات حتى تعيد تشغيل مفتاح التبديل.</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="235"/>
        <location filename="../app/quorvel_app_stop.cpp" line="97"/>
        <source>Do you want to continue?</source>
        <translation>هل تريد المتابعة؟</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="235"/>
        <location filename="../app/quorvel_app_stop.cpp" line="97"/>
        <source>Yes, turn off?</source>
        <translation>نعم، أوقفه</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="241"/>
        <location filename="../app/quorvel_app_stop.cpp" line="158"/>
        <source>Stopping Proxy</source>
        <translation>جارٍ إيقاف البروكسي</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="298"/>
        <source>Changing Packet Redirection</source>
        <translation>جارٍ تغيير إعادة توجيه الحزم</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="299"/>
        <source>to %1</source>
        <translation>إلى %1</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="326"/>
        <source>Quorvel driver is not installed or failed to load. Please reboot your machine and reinstall Quorvel, if the error persists, contact our support.</source>
        <translation>برنامج تشغيل Quorvel غير مثبّت أو فشل تحميله. يُرجى إعادة تشغيل جهازك وإعادة تثبيت Quorvel، وإذا استمر الخطأ فتواصل مع الدعم.</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="336"/>
        <source>Proxy is inactive</source>
        <translation>البروكسي غير نشط</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="340"/>
        <source>Seems that a Firewall is blocking Quorvel driver. The packet redirection method will be changed in an attempt to solve the problem.</source>
        <translation>يبدو أن جدار حماية يحظر برنامج تشغيل Quorvel. سيتم تغيير طريقة إعادة توجيه الحزم في محاولة لحل المشكلة.</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="348"/>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="352"/>
        <source>Firewall blocked Quorvel.</source>
        <translation>حظر جدار الحماية Quorvel.</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="353"/>
        <source>Please disable Firewall or add Quorvel to exceptions. If error persist contact our support.</source>
        <translation>يُرجى تعطيل جدار الحماية أو إضافة Quorvel إلى الاستثناءات. إذا استمر الخطأ فتواصل مع الدعم.</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="365"/>
        <source>Proxy</source>
        <translation>البروكسي</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="365"/>
        <source>A bad driver version was detected. Please reinstall Quorvel, and if the problem persists, contact our support.</source>
        <translation>تم اكتشاف إصدار غير صالح من برنامج التشغيل. يُرجى إعادة تثبيت Quorvel، وإذا استمرت المشكلة فتواصل مع الدعم.</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_stop.cpp" line="88"/>
        <source>Closing Quorvel</source>
        <translation>جارٍ إغلاق Quorvel</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_stop.cpp" line="301"/>
        <source>Your session has expired. Please log in again.</source>
        <translation>انتهت صلاحية جلستك. يُرجى تسجيل الدخول مجددًا.</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_stop.cpp" line="315"/>
        <source>Your password has expired. Please set a new one.</source>
        <translation>انتهت صلاحية كلمة المرور. يُرجى تعيين كلمة مرور جديدة.</translation>
    </message>
</context>
<context>
    <name>quorvel::Speedtest</name>
    <message>
        <location filename="../diagnostics/speedtest_run.cpp" line="190"/>
        <source>Could not resolve the test server address</source>
        <translation>تعذّر تحليل عنوان خادم الاختبار</translation>
    </message>
    <message>
        <location filename="../diagnostics/speedtest_run.cpp" line="329"/>
        <source>No data transferred during the download test</source>
        <translation>لم تُنقل أي بيانات أثناء اختبار التنزيل</translation>
    </message>
    <message>
        <location filename="../diagnostics/speedtest_run.cpp" line="343"/>
        <source>The download pre-test failed</source>
        <translation>فشل الاختبار التمهيدي للتنزيل</translation>
    </message>
    <message>
        <location filename="../diagnostics/speedtest_run.cpp" line="401"/>
        <source>No data transferred during the upload test</source>
        <translation>لم تُنقل أي بيانات أثناء اختبار الرفع</translation>
    </message>
    <message>
        <location filename="../diagnostics/speedtest_run.cpp" line="415"/>
        <source>The upload pre-test failed</source>
        <translation>فشل الاختبار التمهيدي للرفع</translation>
    </message>
    <message>
        <location filename="../diagnostics/speedtest_selection.cpp" line="62"/>
        <location filename="../diagnostics/speedtest_selection.cpp" line="85"/>
        <source>Could not retrieve the speedtest configuration</source>
        <translation>تعذّر جلب إعدادات اختبار السرعة</translation>
    </message>
    <message>
        <location filename="../diagnostics/speedtest_selection.cpp" line="79"/>
        <source>The speedtest configuration is larger than %1 bytes</source>
        <translation>حجم إعدادات اختبار السرعة أكبر من %1 بايت</translation>
    </message>
    <message>
        <location filename="../diagnostics/speedtest_selection.cpp" line="94"/>
        <source>Invalid speedtest configuration</source>
        <translation>إعدادات اختبار السرعة غير صالحة</translation>
    </message>
    <message>
        <location filename="../diagnostics/speedtest_selection.cpp" line="160"/>
        <source>No test servers could be retrieved</source>
        <translation>تعذّر جلب أي خوادم اختبار</translation>
    </message>
    <message>
        <location filename="../diagnostics/speedtest_selection.cpp" line="200"/>
        <location filename="../diagnostics/speedtest_selection.cpp" line="258"/>
        <source>Test servers did not respond</source>
        <translation>لم تستجب خوادم الاختبار</translation>
    </message>
</context>
<context>
    <name>quorvel::SsoFlow</name>
    <message>
        <location filename="../login/sso_flow.cpp" line="46"/>
        <source>Cannot listen for the sign-in redirect on port %1</source>
        <translation>تتعذّر مراقبة إعادة توجيه تسجيل الدخول على المنفذ %1</translation>
    </message>
    <message>
        <location filename="../login/sso_flow.cpp" line="53"/>
        <source>Authentication successful. You may close this page and go back to the Quorvel app</source>
        <translation>تمت المصادقة بنجاح. يمكنك إغلاق هذه الصفحة والعودة إلى تطبيق Quorvel</translation>
    </message>
</context>
<context>
    <name>quorvel::TrafficShaper</name>
    <message>
        <location filename="../shaper/socket_shaping.cpp" line="92"/>
        <source>Traffic shaping has no effect on this platform: no network interface carries a default route</source>
        <translation>لا تأثير لتنظيم حركة البيانات على هذه المنصة: لا توجد واجهة شبكة تحمل مسارًا افتراضيًا</translation>
    </message>
    <message>
        <location filename="../shaper/socket_shaping.cpp" line="118"/>
        <source>Traffic shaping has no effect: %1</source>
        <translation>لا تأثير لتنظيم حركة البيانات: %1</translation>
    </message>
    <message>
        <location filename="../shaper/socket_shaping.cpp" line="125"/>
        <source>Traffic shaping has no effect on this platform: the traffic control of the network interfaces could not be set up</source>
        <translation>لا تأثير لتنظيم حركة البيانات على هذه المنصة: تعذّر إعداد التحكم في حركة البيانات لواجهات الشبكة</translation>
    </message>
    <message>
        <location filename="../shaper/traffic_shaper_flow_control.cpp" line="123"/>
        <source>The traffic shaper could not set up traffic control on the network devices (%1). The log says more.</source>
        <translation>تعذّر على منظّم حركة البيانات إعداد التحكم في حركة البيانات على أجهزة الشبكة (%1). يذكر السجل المزيد.</translation>
    </message>
    <message>
        <location filename="../shaper/socket_shaping.cpp" line="142"/>
        <source>Traffic shaping has no effect on some network interfaces: %1</source>
        <translation>لا تأثير لتنظيم حركة البيانات على بعض واجهات الشبكة: %1</translation>
    </message>
</context>
<context>
    <name>quorvel::TrafficShaperModel</name>
    <message>
        <location filename="../shaper/traffic_shaper_model.cpp" line="244"/>
        <source>System processes</source>
        <translation>عمليات النظام</translation>
    </message>
</context>
<context>
    <name>quorvel::WinpkFilterThread</name>
    <message>
        <location filename="../proxy/winpk_filter_loop.cpp" line="303"/>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
</context>
</TS>
