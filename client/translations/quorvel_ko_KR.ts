<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en_US">
<context>
    <name>AboutQuorvel</name>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/AboutQuorvel.qml" line="16"/>
        <source>Apps added in the Last Month</source>
        <translation>지난달 추가된 앱</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/AboutQuorvel.qml" line="17"/>
        <source>Total apps Supported</source>
        <translation>전체 지원 앱</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/AboutQuorvel.qml" line="18"/>
        <source>Total Connections This Week</source>
        <translation>이번 주 총 연결 수</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/AboutQuorvel.qml" line="19"/>
        <source>Number of Servers</source>
        <translation>서버 수</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/AboutQuorvel.qml" line="58"/>
        <source>About Quorvel</source>
        <translation>Quorvel 소개</translation>
    </message>
</context>
<context>
    <name>AddAppDrawer</name>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="75"/>
        <source>Allow list updated!</source>
        <translation>허용 목록이 업데이트되었습니다!</translation>
    </message>
    <message numerus="yes">
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="76"/>
        <source>%n App(s) added in allow list.</source>
        <translation>
            <numerusform>허용 목록에 앱 %n개가 추가되었습니다.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="120"/>
        <source>Add app</source>
        <translation>앱 추가</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="129"/>
        <source>Keep your essential apps untouched</source>
        <translation>필수 앱은 정리하지 않고 그대로 유지합니다</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="154"/>
        <source>Running process</source>
        <translation>실행 중인 프로세스</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="160"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="457"/>
        <source>Browse file</source>
        <translation>파일 찾아보기</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="209"/>
        <source>Choose from active processes</source>
        <translation>실행 중인 프로세스에서 선택</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="436"/>
        <source>Select a program file or drag &amp; drop it here</source>
        <translation>프로그램 파일을 선택하거나 여기로 끌어다 놓으세요</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="477"/>
        <source>Select a program file</source>
        <translation>프로그램 파일 선택</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="656"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/AddAppDrawer.qml" line="685"/>
        <source>Add to allow list</source>
        <translation>허용 목록에 추가</translation>
    </message>
</context>
<context>
    <name>AdvancedConfigurationPopUp</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="70"/>
        <source>Use local routes first</source>
        <translation>로컬 경로 우선 사용</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="71"/>
        <source>Quorvel will give preference to routes from your location</source>
        <translation>Quorvel이 사용자 위치의 경로를 우선 사용합니다</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="75"/>
        <source>Prefer IPv6 routes</source>
        <translation>IPv6 경로 우선 사용</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="76"/>
        <source>Quorvel will give preference to IPv6 routes</source>
        <translation>Quorvel이 IPv6 경로를 우선 사용합니다</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="106"/>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="113"/>
        <source>Download from Quorvel CDN</source>
        <translation>Quorvel CDN에서 다운로드</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="143"/>
        <source>Use specific game server</source>
        <translation>특정 게임 서버 사용</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="165"/>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="222"/>
        <source>Parallel routes</source>
        <translation>병렬 경로</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="189"/>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="246"/>
        <source>TCP Routes</source>
        <translation>TCP 경로</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="201"/>
        <location filename="../qml/quorvel/content/views/GamePage/AdvancedConfigurationPopUp.qml" line="258"/>
        <source>UDP Routes</source>
        <translation>UDP 경로</translation>
    </message>
</context>
<context>
    <name>AmazonServersListModel</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="41"/>
        <source>US West</source>
        <translation>미국 서부</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="43"/>
        <source>N. California / us-west-1</source>
        <translation>캘리포니아 북부 / us-west-1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="45"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="52"/>
        <source>NA</source>
        <translation>북미</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="48"/>
        <source>US East</source>
        <translation>미국 동부</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="50"/>
        <source>N. Virginia / us-east-1</source>
        <translation>버지니아 북부 / us-east-1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="55"/>
        <source>Europe West</source>
        <translation>유럽 서부</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="57"/>
        <source>Ireland / eu-west-1</source>
        <translation>아일랜드 / eu-west-1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="59"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="66"/>
        <source>EU</source>
        <translation>유럽</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="62"/>
        <source>Europe Central</source>
        <translation>유럽 중부</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="64"/>
        <source>Frankfurt / eu-central-1</source>
        <translation>프랑크푸르트 / eu-central-1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="69"/>
        <source>Asia Pacific NE</source>
        <translation>아시아 태평양 북동부</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="71"/>
        <source>Tokyo / ap-northeast-1</source>
        <translation>도쿄 / ap-northeast-1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="73"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="101"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="108"/>
        <source>AS</source>
        <translation>아시아</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="76"/>
        <source>South America</source>
        <translation>남미</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="80"/>
        <source>SA</source>
        <translation>남미</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="83"/>
        <source>Africa</source>
        <translation>아프리카</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="85"/>
        <source>Cape Town / af-south-1</source>
        <translation>케이프타운 / af-south-1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="87"/>
        <source>AF</source>
        <translation>아프리카</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="90"/>
        <source>Middle East</source>
        <translation>중동</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="92"/>
        <source>Bahrain / me-south-1</source>
        <translation>바레인 / me-south-1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="94"/>
        <source>ME</source>
        <translation>중동</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="97"/>
        <source>Asia Pacific S</source>
        <translation>아시아 태평양 남부</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="99"/>
        <source>Mumbai / ap-south-1</source>
        <translation>뭄바이 / ap-south-1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="104"/>
        <source>Asia Pacific SE</source>
        <translation>아시아 태평양 남동부</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/AmazonServersListModel.qml" line="106"/>
        <source>Sydney / ap-southeast-2</source>
        <translation>시드니 / ap-southeast-2</translation>
    </message>
</context>
<context>
    <name>AppsRegistry</name>
    <message>
        <location filename="../app/quorvel_app_app_status.cpp" line="22"/>
        <location filename="../storage/apps_registry.cpp" line="55"/>
        <source>Apps registry error</source>
        <translation>앱 레지스트리 오류</translation>
    </message>
</context>
<context>
    <name>AsiaQuestionLoader</name>
    <message>
        <location filename="../qml/quorvel/content/dialogs/AsiaQuestionLoader.qml" line="18"/>
        <source>Connection rules have been updated</source>
        <translation>연결 규칙이 업데이트되었습니다</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/AsiaQuestionLoader.qml" line="20"/>
        <source>We have updated our network regions for Asia and Oceania.</source>
        <translation>아시아 및 오세아니아의 네트워크 지역이 업데이트되었습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/AsiaQuestionLoader.qml" line="21"/>
        <source>With the introduction of Oceania existing rules might need to be updated. You currently have connection rules using Asia, do you wish to change it?</source>
        <translation>오세아니아가 새로 추가되어 기존 규칙을 업데이트해야 할 수 있습니다. 현재 아시아를 사용하는 연결 규칙이 있습니다. 변경하시겠습니까?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/AsiaQuestionLoader.qml" line="22"/>
        <source>Change to Oceania</source>
        <translation>오세아니아로 변경</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/AsiaQuestionLoader.qml" line="23"/>
        <source>Keep Asia</source>
        <translation>아시아 유지</translation>
    </message>
</context>
<context>
    <name>BandwidthCard</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthCard.qml" line="18"/>
        <source>Based on speed test on %1</source>
        <translation>%1 속도 테스트 기준</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthCard.qml" line="19"/>
        <source>Manually set on %1</source>
        <translation>%1 수동 설정</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthCard.qml" line="38"/>
        <source>Bandwidth monitor</source>
        <translation>대역폭 모니터</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthCard.qml" line="120"/>
        <source>Run speed test</source>
        <translation>속도 테스트 실행</translation>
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
        <translation>대역폭 측정</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthDrawer.qml" line="293"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthDrawer.qml" line="325"/>
        <source>Ok, start test</source>
        <translation>확인, 테스트 시작</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthDrawer.qml" line="325"/>
        <source>Apply</source>
        <translation>적용</translation>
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
        <translation>연결 테스트를 준비하세요</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthIntroductionPage.qml" line="33"/>
        <source>A speed test is required to apply traffic prioritization to your network.</source>
        <translation>네트워크에 트래픽 우선순위를 적용하려면 속도 테스트가 필요합니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthIntroductionPage.qml" line="45"/>
        <source>During the test, your internet may experience temporary instability.</source>
        <translation>테스트 중에는 인터넷이 일시적으로 불안정할 수 있습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthIntroductionPage.qml" line="46"/>
        <source>For more accurate results, pause downloads and avoid using other devices on the network.</source>
        <translation>더 정확한 결과를 위해 다운로드를 일시 중지하고 같은 네트워크의 다른 기기 사용을 피하세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthIntroductionPage.qml" line="47"/>
        <source>This test helps us define the best bandwidth to optimize your connection.</source>
        <translation>이 테스트로 연결 최적화에 가장 적합한 대역폭을 정합니다.</translation>
    </message>
</context>
<context>
    <name>BandwidthMeasurementPage</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthMeasurementPage.qml" line="79"/>
        <source>Test completed</source>
        <translation>테스트 완료</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthMeasurementPage.qml" line="79"/>
        <source>Testing your connection...</source>
        <translation>연결 테스트 중...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthMeasurementPage.qml" line="131"/>
        <source>This is the detected bandwidth for your connection.</source>
        <translation>연결에서 감지된 대역폭입니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthMeasurementPage.qml" line="132"/>
        <source>Please wait while we measure the maximum bandwidth of your connection.</source>
        <translation>연결의 최대 대역폭을 측정하는 동안 잠시 기다려 주세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthMeasurementPage.qml" line="149"/>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthMeasurementPage.qml" line="150"/>
        <source>Upload</source>
        <translation>업로드</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthMeasurementPage.qml" line="201"/>
        <source>Test failed</source>
        <translation>테스트 실패</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthMeasurementPage.qml" line="210"/>
        <source>It could be a network issue or a temporary error.</source>
        <translation>네트워크 문제 또는 일시적인 오류일 수 있습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthMeasurementPage.qml" line="222"/>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthMeasurementPage.qml" line="237"/>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/BandwidthMeasurementPage.qml" line="274"/>
        <source>Primary network</source>
        <translation>기본 네트워크</translation>
    </message>
</context>
<context>
    <name>BannerCarousel</name>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/BannerCarousel.qml" line="23"/>
        <source>&lt;b&gt;Enter the arena!&lt;/b&gt;</source>
        <translation>&lt;b&gt;아레나에 입장하세요!&lt;/b&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/BannerCarousel.qml" line="31"/>
        <source>Join the &lt;b&gt;Quorvel Cup&lt;/b&gt;, our community tournament. &lt;br&gt; Build your team, &lt;b&gt;sign up&lt;/b&gt; and play &lt;br&gt;&lt;br&gt;&lt;b&gt;Quorvel Cup:&lt;/b&gt; play, compete, have fun!</source>
        <translation>커뮤니티 토너먼트 &lt;b&gt;Quorvel Cup&lt;/b&gt;에 참가하세요. &lt;br&gt; 팀을 꾸려 &lt;b&gt;신청&lt;/b&gt;하고 플레이하세요 &lt;br&gt;&lt;br&gt;&lt;b&gt;Quorvel Cup:&lt;/b&gt; 플레이하고, 경쟁하고, 즐기세요!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/BannerCarousel.qml" line="260"/>
        <source>For you</source>
        <translation>맞춤 추천</translation>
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
        <translation>업데이트 확인 중...</translation>
    </message>
</context>
<context>
    <name>CardServerSelection</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection/CardServerSelection.qml" line="95"/>
        <source>Recommended</source>
        <translation>추천</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection/CardServerSelection.qml" line="95"/>
        <source>Not Available</source>
        <translation>사용 불가</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection/CardServerSelection.qml" line="121"/>
        <source>This Game does not have %1 server selection.</source>
        <translation>이 게임은 %1 서버 선택을 지원하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>CardsConnectionDelegate</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/CardsConnectionDelegate.qml" line="19"/>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/CardsConnectionDelegate.qml" line="20"/>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/CardsConnectionDelegate.qml" line="21"/>
        <source>Community Server</source>
        <translation>커뮤니티 서버</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/CardsConnectionDelegate.qml" line="91"/>
        <source>Choose another server</source>
        <translation>다른 서버 선택</translation>
    </message>
</context>
<context>
    <name>ChipComponent</name>
    <message>
        <location filename="../qml/quorvel/content/components/ChipComponent/ChipComponent.qml" line="11"/>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
</context>
<context>
    <name>ComboboxRoutes</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ComboboxRoutes.qml" line="61"/>
        <source>TCP Protocol</source>
        <translation>TCP 프로토콜</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ComboboxRoutes.qml" line="61"/>
        <source>UDP Protocol</source>
        <translation>UDP 프로토콜</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ComboboxRoutes.qml" line="63"/>
        <source>The connection-oriented protocol provides reliable communication with many features.</source>
        <translation>연결 지향 프로토콜로, 다양한 기능과 함께 신뢰성 높은 통신을 제공합니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ComboboxRoutes.qml" line="64"/>
        <source>Connectionless real-time transport protocol offers faster communication process but poor reliability.</source>
        <translation>비연결형 실시간 전송 프로토콜로, 통신은 빠르지만 신뢰성은 낮습니다.</translation>
    </message>
</context>
<context>
    <name>CommunityServers</name>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="20"/>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="21"/>
        <source>Adventure</source>
        <translation>어드벤처</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="22"/>
        <source>Arcade</source>
        <translation>아케이드</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="23"/>
        <source>ARPG</source>
        <translation>ARPG</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="24"/>
        <source>Battle Royale</source>
        <translation>배틀로얄</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="25"/>
        <source>Card</source>
        <translation>카드</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="26"/>
        <source>Co-Op</source>
        <translation>협동</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="27"/>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="28"/>
        <source>Fight</source>
        <translation>격투</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="29"/>
        <source>Hack and Slash</source>
        <translation>핵 앤 슬래시</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="30"/>
        <source>Horror</source>
        <translation>호러</translation>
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
        <translation>레이싱</translation>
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
        <translation>샌드박스</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="37"/>
        <source>Shooter</source>
        <translation>슈팅</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="38"/>
        <source>Simulation</source>
        <translation>시뮬레이션</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="39"/>
        <source>Soulslike</source>
        <translation>소울라이크</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="40"/>
        <source>Sport</source>
        <translation>스포츠</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="41"/>
        <source>Strategy</source>
        <translation>전략</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="42"/>
        <source>Survivor</source>
        <translation>서바이벌</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="43"/>
        <source>Tower Defense</source>
        <translation>타워 디펜스</translation>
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
        <translation>턴제</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="47"/>
        <source>VR</source>
        <translation>VR</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="72"/>
        <source>Community Servers</source>
        <translation>커뮤니티 서버</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="108"/>
        <source>Want your server here?</source>
        <translation>내 서버를 등록하고 싶으신가요?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="178"/>
        <source>No results</source>
        <translation>검색 결과 없음</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="179"/>
        <source>Nothing matched your search or filters.</source>
        <translation>검색어나 필터와 일치하는 항목이 없습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServers.qml" line="180"/>
        <source>Explore other options. &lt;a href=&quot;#&quot;&gt;View all games&lt;/a&gt;</source>
        <translation>다른 옵션을 살펴보세요. &lt;a href=&quot;#&quot;&gt;모든 게임 보기&lt;/a&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="18"/>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="383"/>
        <source>Newest</source>
        <translation>최신순</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="20"/>
        <source>Recent</source>
        <translation>최근</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="22"/>
        <source>Favorites</source>
        <translation>즐겨찾기</translation>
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
        <translation>둘러보고 플레이하세요</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="73"/>
        <source>Play on the best community servers with free Quorvel optimization, ensuring better network performance for private games.</source>
        <translation>무료 Quorvel 최적화로 최고의 커뮤니티 서버에서 플레이하고, 프라이빗 게임에서도 더 나은 네트워크 성능을 누리세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="89"/>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="168"/>
        <source>Filter</source>
        <translation>필터</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="323"/>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="357"/>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServerCard.qml" line="302"/>
        <source>Official website</source>
        <translation>공식 웹사이트</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServerCard.qml" line="353"/>
        <source>Optimize server</source>
        <translation>서버 최적화</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServerCard.qml" line="393"/>
        <source>Configure</source>
        <translation>설정</translation>
    </message>
</context>
<context>
    <name>CommunityServersFilterBar</name>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="228"/>
        <source>Filter</source>
        <translation>필터</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/CommunityServers/CommunityServersFilterBar.qml" line="249"/>
        <source>Region</source>
        <translation>지역</translation>
    </message>
</context>
<context>
    <name>ConnectionBar</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/ConnectionBar.qml" line="87"/>
        <source>Connections</source>
        <translation>연결</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/ConnectionBar.qml" line="110"/>
        <source>Go to Connections</source>
        <translation>연결로 이동</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/ConnectionBar.qml" line="205"/>
        <source>Add</source>
        <translation>추가</translation>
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
        <translation>%1 연결 상세 정보</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="69"/>
        <source>General status</source>
        <translation>전체 상태</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="72"/>
        <source>Quorvel server</source>
        <translation>Quorvel 서버</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="75"/>
        <source>Game server</source>
        <translation>게임 서버</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="78"/>
        <source>Duration</source>
        <translation>지속 시간</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="81"/>
        <source>Protocol / Port</source>
        <translation>프로토콜 / 포트</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="92"/>
        <source>Ping</source>
        <translation>핑</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="95"/>
        <source>Last ping</source>
        <translation>최근 핑</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="98"/>
        <source>Average ping</source>
        <translation>평균 핑</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="101"/>
        <source>Higher ping</source>
        <translation>최고 핑</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="104"/>
        <source>Lower ping</source>
        <translation>최저 핑</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="113"/>
        <source>Data connection</source>
        <translation>데이터 전송</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="116"/>
        <source>Bytes sent</source>
        <translation>보낸 바이트</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="119"/>
        <source>Bytes received</source>
        <translation>받은 바이트</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="123"/>
        <source>Jitter</source>
        <translation>지터</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="128"/>
        <source>Packet loss</source>
        <translation>패킷 손실</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="159"/>
        <source>Ping chart</source>
        <translation>핑 차트</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml" line="166"/>
        <source>Route details</source>
        <translation>경로 상세 정보</translation>
    </message>
    <message>
        <location filename="../models/connection_details.cpp" line="141"/>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
</context>
<context>
    <name>ConnectionPage</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/ConnectionPage.qml" line="11"/>
        <source>Connections</source>
        <translation>연결</translation>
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
        <translation>앱</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="92"/>
        <source>Quorvel Server</source>
        <translation>Quorvel 서버</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="92"/>
        <source>Game Server</source>
        <translation>게임 서버</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="92"/>
        <source>Protocol</source>
        <translation>프로토콜</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="92"/>
        <source>Sent</source>
        <translation>송신</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="93"/>
        <source>Received</source>
        <translation>수신</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="93"/>
        <source>Ping</source>
        <translation>핑</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="93"/>
        <source>Details</source>
        <translation>상세 정보</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="406"/>
        <source>Multi internet inactive</source>
        <translation>멀티 인터넷 비활성</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="406"/>
        <source>Multi internet enabled</source>
        <translation>멀티 인터넷 활성화됨</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="408"/>
        <source>Needs attention. Only one interface with active service; Multi Internet is currently inactive. You need 2+ interfaces.</source>
        <translation>확인이 필요합니다. 서비스가 활성화된 인터페이스가 하나뿐이라 멀티 인터넷이 현재 비활성 상태입니다. 인터페이스가 2개 이상 필요합니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="409"/>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>여러 연결을 동시에 사용해 앱을 최적화하고 세션이 끊기지 않도록 합니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsClosed.qml" line="460"/>
        <source>Connection details</source>
        <translation>연결 상세 정보</translation>
    </message>
</context>
<context>
    <name>ConnectionsModel</name>
    <message>
        <location filename="../models/connections_model.cpp" line="331"/>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
</context>
<context>
    <name>ConnectionsState</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsState.qml" line="26"/>
        <source>No active connections</source>
        <translation>활성 연결 없음</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsState.qml" line="27"/>
        <source>Optimize for better performance. Data will appear.</source>
        <translation>최적화해서 성능을 높여 보세요. 데이터가 여기에 표시됩니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsState.qml" line="28"/>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</source>
        <translation>도움이 필요하신가요? &lt;a href=&quot;#&quot;&gt; 튜토리얼 &lt;/a&gt;</translation>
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
        <translation>서버 응답 없음</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSection.qml" line="235"/>
        <source>Server communication unavailable for this region</source>
        <translation>이 지역의 서버와 통신할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>ContinentSelection</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml" line="115"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml" line="182"/>
        <source>Where do you want to check the ping?</source>
        <translation>어느 지역의 핑을 확인하시겠습니까?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml" line="183"/>
        <source>Select which game and server to analyze. Uncheck any you don&apos;t need, or keep all selected to check all available servers.</source>
        <translation>분석할 게임과 서버를 선택하세요. 필요 없는 항목은 선택 해제하거나, 모두 선택된 상태로 두어 사용 가능한 모든 서버를 확인하세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml" line="210"/>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message numerus="yes">
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml" line="279"/>
        <source>%n available server region(s)</source>
        <translation>
            <numerusform>사용 가능한 서버 지역 %n개</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml" line="309"/>
        <source>Change game</source>
        <translation>게임 변경</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml" line="371"/>
        <source>Server region</source>
        <translation>서버 지역</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml" line="393"/>
        <source>Server locations</source>
        <translation>서버 위치</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml" line="554"/>
        <source>Ping measurement unavailable</source>
        <translation>핑 측정 불가</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml" line="555"/>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>서버 문제 또는 일시적인 오류일 수 있습니다. 나중에 다시 시도해 주세요.</translation>
    </message>
</context>
<context>
    <name>CustomComboboxPingChart</name>
    <message>
        <location filename="../qml/quorvel/content/components/RttChart/CustomComboboxPingChart.qml" line="23"/>
        <source>1 min</source>
        <translation>1분</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/RttChart/CustomComboboxPingChart.qml" line="27"/>
        <source>5 min</source>
        <translation>5분</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/RttChart/CustomComboboxPingChart.qml" line="31"/>
        <source>15 min</source>
        <translation>15분</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/RttChart/CustomComboboxPingChart.qml" line="35"/>
        <source>30 min</source>
        <translation>30분</translation>
    </message>
</context>
<context>
    <name>CustomComboboxServerProtocol</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/CustomComboboxServerProtocol.qml" line="35"/>
        <source>Server Protocol</source>
        <translation>서버 프로토콜</translation>
    </message>
</context>
<context>
    <name>CustomLegend</name>
    <message>
        <location filename="../qml/quorvel/content/components/RttChart/CustomLegend.qml" line="25"/>
        <source>Actual ping</source>
        <translation>실제 핑</translation>
    </message>
</context>
<context>
    <name>DNSOptimizerTab</name>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="21"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="202"/>
        <source>Good</source>
        <translation>좋음</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="22"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="203"/>
        <source>Fair</source>
        <translation>보통</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="23"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="204"/>
        <source>Poor</source>
        <translation>나쁨</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="24"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="67"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="205"/>
        <source>Unresponsive</source>
        <translation>응답 없음</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="25"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="63"/>
        <source>Not measured</source>
        <translation>측정 안 됨</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="30"/>
        <source>This DNS entry refers to the local/system DNS and may be cached, so its response time cannot be reliably measured.</source>
        <translation>이 DNS 항목은 로컬/시스템 DNS를 가리키며 캐시되어 있을 수 있어 응답 시간을 정확하게 측정할 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="68"/>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="90"/>
        <source>Default system DNS applied!</source>
        <translation>시스템 기본 DNS가 적용되었습니다!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="91"/>
        <source>Your DNS settings have been reset to the system default.</source>
        <translation>DNS 설정이 시스템 기본값으로 초기화되었습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="92"/>
        <source>Refreshing DNS list...</source>
        <translation>DNS 목록 새로 고치는 중...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="92"/>
        <source>Testing all DNS servers and updating their ranks.</source>
        <translation>모든 DNS 서버를 테스트하고 순위를 업데이트하는 중입니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="94"/>
        <source>Fastest DNS applied!</source>
        <translation>가장 빠른 DNS가 적용되었습니다!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="95"/>
        <source>Your connection is now using the fastest DNS server available.</source>
        <translation>이제 사용 가능한 가장 빠른 DNS 서버를 사용합니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="96"/>
        <source>DNS applied!</source>
        <translation>DNS가 적용되었습니다!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="96"/>
        <source>Your connection is now using the selected DNS server.</source>
        <translation>이제 선택한 DNS 서버를 사용합니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="98"/>
        <source>Something went wrong!</source>
        <translation>문제가 발생했습니다!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="99"/>
        <source>Unable to apply the DNS server. Please try again or contact support.</source>
        <translation>DNS 서버를 적용할 수 없습니다. 다시 시도하거나 고객 지원에 문의해 주세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="180"/>
        <source>Rank DNS servers</source>
        <translation>DNS 서버 순위</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="199"/>
        <source>DNS response time</source>
        <translation>DNS 응답 시간</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="200"/>
        <source>An efficient DNS speeds up address resolution, leading to faster and more stable connections.</source>
        <translation>효율적인 DNS는 주소 조회 속도를 높여 더 빠르고 안정적인 연결을 제공합니다.</translation>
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
        <translation>&gt; 200 ms 또는 응답 없음</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="219"/>
        <source>Updated at %1</source>
        <translation>%1 업데이트됨</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="261"/>
        <source>Run test again</source>
        <translation>테스트 다시 실행</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="285"/>
        <source>Update DNS analyses</source>
        <translation>DNS 분석 업데이트</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="304"/>
        <source>Reset system default</source>
        <translation>시스템 기본값으로 초기화</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="370"/>
        <source>Testing DNS servers</source>
        <translation>DNS 서버 테스트 중</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="379"/>
        <source>This will only take a few seconds...</source>
        <translation>몇 초면 완료됩니다...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="405"/>
        <source>Unable to complete the DNS test.</source>
        <translation>DNS 테스트를 완료할 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="406"/>
        <source>Something interrupted the automatic analysis.</source>
        <translation>자동 분석이 중단되었습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="407"/>
        <source>&lt;a href=&apos;#&apos;&gt;Try again&lt;/a&gt; or come back later.</source>
        <translation>&lt;a href=&apos;#&apos;&gt;다시 시도&lt;/a&gt;하거나 나중에 다시 확인해 주세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="432"/>
        <source>DNS Optimizer needs systemd-resolved</source>
        <translation>DNS 최적화를 사용하려면 systemd-resolved가 필요합니다</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="433"/>
        <source>DNS Optimizer is not supported on IPv6-only networks</source>
        <translation>DNS 최적화는 IPv6 전용 네트워크를 지원하지 않습니다</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="435"/>
        <source>Start the systemd-resolved service to use it.</source>
        <translation>사용하려면 systemd-resolved 서비스를 시작하세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="436"/>
        <source>Connect or configure your network to use IPv4 to enable it.</source>
        <translation>사용하려면 네트워크를 IPv4로 연결하거나 설정하세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="547"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="774"/>
        <source>Current</source>
        <translation>현재</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="578"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="805"/>
        <source>Fastest</source>
        <translation>가장 빠름</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="594"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="820"/>
        <source>Avg. response</source>
        <translation>평균 응답</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="890"/>
        <source>Choose fastest</source>
        <translation>가장 빠른 DNS 선택</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/DNSOptimizerTab.qml" line="890"/>
        <source>Choose</source>
        <translation>선택</translation>
    </message>
</context>
<context>
    <name>DefaultSettingsDelegate</name>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="112"/>
        <source>Language not available</source>
        <translation>사용할 수 없는 언어</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="117"/>
        <source>Language changed</source>
        <translation>언어 변경됨</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="138"/>
        <source>Restarting Proxy</source>
        <translation>프록시 다시 시작 중</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="222"/>
        <source>Clear Exceptions</source>
        <translation>예외 지우기</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="223"/>
        <source>Reset Settings</source>
        <translation>설정 초기화</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="225"/>
        <source> Are you sure you want to clear those exceptions? </source>
        <translation> 해당 예외를 지우시겠습니까? </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="226"/>
        <source>Are you sure you want to reset the settings?</source>
        <translation>설정을 초기화하시겠습니까?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="227"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="228"/>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="275"/>
        <source>Interface Language</source>
        <translation>인터페이스 언어</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="329"/>
        <source>Window Size</source>
        <translation>창 크기</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="351"/>
        <source>Max. (1440 x 810)</source>
        <translation>최대 (1440 x 810)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="355"/>
        <source>Min. (1080 x 607)</source>
        <translation>최소 (1080 x 607)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="376"/>
        <source>Window Size changed</source>
        <translation>창 크기가 변경되었습니다</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="481"/>
        <source>Automatic (Recommended)</source>
        <translation>자동 (권장)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="484"/>
        <source>TUN pair</source>
        <translation>TUN 쌍</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="487"/>
        <source>Netfilter</source>
        <translation>Netfilter</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="535"/>
        <source>Select a key</source>
        <translation>키 선택</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="584"/>
        <source>You will have to restart your computer</source>
        <translation>컴퓨터를 다시 시작해야 합니다</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/DefaultSettingsDelegate.qml" line="585"/>
        <source>Functionality unavailable</source>
        <translation>기능을 사용할 수 없음</translation>
    </message>
</context>
<context>
    <name>DescriptionLeftOnboarding</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/DescriptionLeftOnboarding.qml" line="16"/>
        <source>Get to know</source>
        <translation>소개</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/DescriptionLeftOnboarding.qml" line="16"/>
        <source>Scanner</source>
        <translation>스캐너</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/DescriptionLeftOnboarding.qml" line="16"/>
        <source>Real-time</source>
        <translation>실시간</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/DescriptionLeftOnboarding.qml" line="16"/>
        <source>Ping check</source>
        <translation>핑 확인</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/DescriptionLeftOnboarding.qml" line="32"/>
        <source>Discover the Network Analyzer</source>
        <translation>네트워크 분석기 알아보기</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/DescriptionLeftOnboarding.qml" line="104"/>
        <source>Don&apos;t show again</source>
        <translation>다시 표시 안 함</translation>
    </message>
</context>
<context>
    <name>DetailsPopup</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/DetailsPopup.qml" line="38"/>
        <source>What is it?</source>
        <translation>무엇인가요?</translation>
    </message>
</context>
<context>
    <name>DiagnosticServer</name>
    <message>
        <location filename="../ping/diagnostic_server.cpp" line="200"/>
        <source>Cannot resolve %1: %2</source>
        <translation>%1 주소를 확인할 수 없습니다: %2</translation>
    </message>
    <message>
        <location filename="../ping/diagnostic_server.cpp" line="207"/>
        <source>No IP found for %1</source>
        <translation>%1의 IP를 찾을 수 없습니다</translation>
    </message>
    <message>
        <location filename="../ping/diagnostic_server.cpp" line="229"/>
        <source>Gateway: %1</source>
        <translation>게이트웨이: %1</translation>
    </message>
    <message>
        <location filename="../ping/diagnostic_server.cpp" line="239"/>
        <source>Cannot find gateway: %1</source>
        <translation>게이트웨이를 찾을 수 없습니다: %1</translation>
    </message>
    <message>
        <location filename="../ping/diagnostic_server.cpp" line="312"/>
        <source>Spike detected (%1 ms)</source>
        <translation>스파이크 감지됨 (%1 ms)</translation>
    </message>
    <message>
        <location filename="../ping/diagnostic_server.cpp" line="335"/>
        <source>Packet loss detected</source>
        <translation>패킷 손실 감지됨</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Diagnostics.qml" line="28"/>
        <source>Internet</source>
        <translation>인터넷</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Diagnostics.qml" line="34"/>
        <source>Gateway</source>
        <translation>게이트웨이</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Diagnostics.qml" line="40"/>
        <source>Amazon AWS</source>
        <translation>Amazon AWS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Diagnostics.qml" line="72"/>
        <source>Network Analyzer</source>
        <translation>네트워크 분석기</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Diagnostics.qml" line="271"/>
        <source>Export result</source>
        <translation>결과 내보내기</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Diagnostics.qml" line="365"/>
        <source>How it works</source>
        <translation>작동 방식</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Diagnostics.qml" line="409"/>
        <source>Scanner</source>
        <translation>스캐너</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Diagnostics.qml" line="409"/>
        <source>Real-time monitoring</source>
        <translation>실시간 모니터링</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Diagnostics.qml" line="409"/>
        <source>Ping for games</source>
        <translation>게임 핑</translation>
    </message>
    <message>
        <location filename="../diagnostics/diagnostics.cpp" line="23"/>
        <source>Diagnostics connection error</source>
        <translation>진단 연결 오류</translation>
    </message>
    <message>
        <location filename="../diagnostics/diagnostics.cpp" line="35"/>
        <source>Diagnostics server error</source>
        <translation>진단 서버 오류</translation>
    </message>
    <message>
        <location filename="../diagnostics/diagnostics.cpp" line="70"/>
        <source>&quot;%1&quot; is not a port number (1 to 65535)</source>
        <translation>&quot;%1&quot;은(는) 올바른 포트 번호가 아닙니다(1~65535)</translation>
    </message>
    <message>
        <location filename="../diagnostics/diagnostics.cpp" line="76"/>
        <source>Connecting...</source>
        <translation>연결 중...</translation>
    </message>
    <message>
        <location filename="../diagnostics/diagnostics.cpp" line="77"/>
        <source>Connecting to the diagnostics server...</source>
        <translation>진단 서버에 연결 중...</translation>
    </message>
</context>
<context>
    <name>Diagram</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/Diagram/Diagram.qml" line="49"/>
        <source>Destination</source>
        <translation>목적지</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/Diagram/Diagram.qml" line="51"/>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
</context>
<context>
    <name>DiagramPage</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/DiagramPage.qml" line="21"/>
        <source>Estimated ping (%1)</source>
        <translation>예상 핑 (%1)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/DiagramPage.qml" line="23"/>
        <source>Estimated ping</source>
        <translation>예상 핑</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/DiagramPage.qml" line="48"/>
        <source>Diagram updated successfully.</source>
        <translation>다이어그램이 업데이트되었습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/DiagramPage.qml" line="50"/>
        <source>Diagram update failed. Try again</source>
        <translation>다이어그램을 업데이트하지 못했습니다. 다시 시도하세요</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/DiagramPage.qml" line="80"/>
        <source>Game route diagram</source>
        <translation>게임 경로 다이어그램</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/DiagramPage.qml" line="134"/>
        <source>Refresh diagram</source>
        <translation>다이어그램 새로 고침</translation>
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
        <translation>자동</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/DiagramShape.qml" line="189"/>
        <source>Destination</source>
        <translation>목적지</translation>
    </message>
</context>
<context>
    <name>DiagramShapeRelayBox</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/DiagramShapeParts/DiagramShapeRelayBox.qml" line="53"/>
        <source>Quorvel Server</source>
        <translation>Quorvel 서버</translation>
    </message>
</context>
<context>
    <name>DisconnectionWarningLoader</name>
    <message>
        <location filename="../qml/quorvel/content/dialogs/DisconnectionWarningLoader.qml" line="40"/>
        <source>Turn off optimization for [%1]</source>
        <translation>[%1] 최적화 끄기</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/DisconnectionWarningLoader.qml" line="41"/>
        <source>This connection will be stopped. To optimize it again, you’ll need to turn the toggle back on.</source>
        <translation>이 연결이 중지됩니다. 다시 최적화하려면 토글을 다시 켜야 합니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/DisconnectionWarningLoader.qml" line="42"/>
        <source>Do you want to continue?</source>
        <translation>계속하시겠습니까?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/DisconnectionWarningLoader.qml" line="43"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/DisconnectionWarningLoader.qml" line="44"/>
        <source>Yes, turn off</source>
        <translation>예, 끄기</translation>
    </message>
</context>
<context>
    <name>DynamicCarousel</name>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/DynamicCarousel.qml" line="174"/>
        <source>Play</source>
        <translation>플레이</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/Error.qml" line="40"/>
        <source>An error occurred while loading</source>
        <translation>불러오는 중 오류가 발생했습니다</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/Error.qml" line="64"/>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
</context>
<context>
    <name>Exceptions</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="50"/>
        <source>Add exception</source>
        <translation>예외 추가</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="69"/>
        <source>Choose apps to bypass speed limits</source>
        <translation>속도 제한에서 제외할 앱을 선택하세요</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="102"/>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="148"/>
        <source>Add app</source>
        <translation>앱 추가</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="182"/>
        <source>Programs (*)</source>
        <translation>프로그램 (*)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="215"/>
        <source>No exceptions added</source>
        <translation>추가된 예외 없음</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="216"/>
        <source>Add apps to bypass speed restrictions. Data will appear.</source>
        <translation>속도 제한을 받지 않을 앱을 추가하세요. 데이터가 여기에 표시됩니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="217"/>
        <source>Unrestricted downloads? &lt;a href=&quot;#&quot;&gt; Add App &lt;/a&gt;</source>
        <translation>제한 없이 다운로드하고 싶으신가요? &lt;a href=&quot;#&quot;&gt; 앱 추가 &lt;/a&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="241"/>
        <source>Application</source>
        <translation>앱</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="241"/>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="241"/>
        <source>Local</source>
        <translation>위치</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="391"/>
        <source>Clear Exceptions</source>
        <translation>예외 지우기</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="392"/>
        <source>Are you sure you want to clear all exceptions?</source>
        <translation>모든 예외를 지우시겠습니까?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="393"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/Exceptions.qml" line="394"/>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>FTUEStartModal</name>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUEStartModal.qml" line="123"/>
        <source>Learn how to set up a game.</source>
        <translation>게임 설정 방법을 알아보세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUEStartModal.qml" line="142"/>
        <source>This is a route configuration simulation. After completing the tutorial, follow the instructions to set up your game.</source>
        <translation>경로 설정 시뮬레이션입니다. 튜토리얼을 마친 후 안내에 따라 게임을 설정하세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUEStartModal.qml" line="174"/>
        <source>Skip tutorial</source>
        <translation>튜토리얼 건너뛰기</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUEStartModal.qml" line="215"/>
        <source>Start</source>
        <translation>시작</translation>
    </message>
</context>
<context>
    <name>FTUEStepDialog</name>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUEStepDialog.qml" line="186"/>
        <source>Back</source>
        <translation>이전</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUEStepDialog.qml" line="240"/>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUEStepDialog.qml" line="266"/>
        <source>Conclude</source>
        <translation>완료</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUEStepDialog.qml" line="279"/>
        <source>Skip</source>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUEStepDialog.qml" line="284"/>
        <source>Continue later</source>
        <translation>나중에 계속</translation>
    </message>
</context>
<context>
    <name>FTUESteps</name>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="13"/>
        <source>Manage your optimized connections</source>
        <translation>최적화된 연결 관리</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="14"/>
        <source>Quickly access the connection settings for each optimized game. Add or remove applications, and enable or disable optimizations.</source>
        <translation>최적화된 각 게임의 연결 설정에 빠르게 접근하세요. 앱을 추가하거나 제거하고, 최적화를 켜거나 끌 수 있습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="21"/>
        <source>Choose the game or app to optimize</source>
        <translation>최적화할 게임 또는 앱 선택</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="22"/>
        <source>When you click to add a connection, you will be redirected to our library. Use the search or filters to quickly find the application you want to optimize.</source>
        <translation>연결 추가를 클릭하면 라이브러리로 이동합니다. 검색이나 필터를 사용해 최적화할 앱을 빠르게 찾으세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="28"/>
        <source>Select a region or server</source>
        <translation>지역 또는 서버 선택</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="29"/>
        <source>This rule defines the Quorvel routes used between you and the game server. Choose between automatic mode (recommended) or manual mode.</source>
        <translation>이 규칙은 사용자와 게임 서버 사이에 사용할 Quorvel 경로를 정합니다. 자동 모드(권장) 또는 수동 모드 중에서 선택하세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="35"/>
        <source>Select a route</source>
        <translation>경로 선택</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="36"/>
        <source>In automatic mode, simply select your region, and we&apos;ll find the best server for you. In manual mode, first choose a region, then select a server. To help you decide, the ping for each server is displayed.</source>
        <translation>자동 모드에서는 지역만 선택하면 최적의 서버를 찾아 드립니다. 수동 모드에서는 먼저 지역을 고른 다음 서버를 선택하세요. 선택에 도움이 되도록 서버별 핑이 표시됩니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="43"/>
        <source>What are advanced settings?</source>
        <translation>고급 설정이란?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="44"/>
        <source>Recommended for users with network expertise, these options allow you to customize your connection by adjusting route prioritization by country, enabling IPv6 support, and configuring protocols. Otherwise, the default settings ensure optimal performance.</source>
        <translation>네트워크에 익숙한 사용자에게 권장되는 옵션으로, 국가별 경로 우선순위 조정, IPv6 지원 활성화, 프로토콜 설정 등으로 연결을 세부 조정할 수 있습니다. 그 외에는 기본 설정으로도 최적의 성능을 얻을 수 있습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="51"/>
        <source>Update Quorvel routes if needed</source>
        <translation>필요 시 Quorvel 경로 업데이트</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="52"/>
        <source>Here, you can update all routes again. The same analysis and loading process performed after login will be repeated.</source>
        <translation>여기에서 모든 경로를 다시 업데이트할 수 있습니다. 로그인 후 진행된 분석 및 로딩 과정이 다시 수행됩니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="59"/>
        <source>Ready to optimize</source>
        <translation>최적화 준비 완료</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="60"/>
        <source>After selecting the application and route, click &quot;Apply Routes&quot; to optimize your connection. Now, just start your game and enjoy!</source>
        <translation>앱과 경로를 선택한 후 &quot;경로 적용&quot;을 클릭해 연결을 최적화하세요. 이제 게임을 실행하고 즐기기만 하면 됩니다!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="67"/>
        <source>If you want to stop optimization</source>
        <translation>최적화를 중지하려면</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUESteps.qml" line="68"/>
        <source>You can disable the connection anytime using this button or the connection card in Home and Connections. When disabled, your connection to the game servers will revert to your internet provider’s default settings.</source>
        <translation>이 버튼이나 홈 및 연결 화면의 연결 카드로 언제든지 연결을 끌 수 있습니다. 끄면 게임 서버와의 연결이 인터넷 제공업체의 기본 설정으로 돌아갑니다.</translation>
    </message>
</context>
<context>
    <name>FTUETooltip</name>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUETooltip.qml" line="189"/>
        <source>Learn how to configure a route</source>
        <translation>경로 설정 방법 알아보기</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUETooltip.qml" line="198"/>
        <source>Start step by step</source>
        <translation>단계별로 시작</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUETooltip.qml" line="228"/>
        <source>You haven&apos;t finished the tutorial yet</source>
        <translation>아직 튜토리얼을 완료하지 않았습니다</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/FTUETooltip.qml" line="292"/>
        <source>Continue tutorial</source>
        <translation>튜토리얼 계속하기</translation>
    </message>
</context>
<context>
    <name>FpsBoostController</name>
    <message>
        <location filename="../pcboost/fps_boost_controller.cpp" line="654"/>
        <source>Energy Efficient Ethernet (EEE) reduce power consumption during periods of low data activity, but leads to performance impact. But to disable EEE now, network adapters must be restarted and Internet-connections must be interrupted.</source>
        <translation>EEE(Energy Efficient Ethernet)는 데이터 사용량이 적을 때 전력 소비를 줄이지만 성능에 영향을 줍니다. 지금 EEE를 끄려면 네트워크 어댑터를 다시 시작해야 하며 인터넷 연결이 끊어집니다.</translation>
    </message>
    <message>
        <location filename="../pcboost/fps_boost_controller.cpp" line="660"/>
        <source>Disable EEE and restart network adapters now?</source>
        <translation>EEE를 끄고 지금 네트워크 어댑터를 다시 시작하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>GamePage</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="29"/>
        <source>Choose a region or server</source>
        <translation>지역 또는 서버를 선택하세요</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="66"/>
        <source>Settings reset successfully.</source>
        <translation>설정이 초기화되었습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="79"/>
        <source>Overlay enabled!</source>
        <translation>오버레이가 활성화되었습니다!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="79"/>
        <source>Open the game and view the data.</source>
        <translation>게임을 실행해 데이터를 확인하세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="121"/>
        <source>Routes could not be disabled.</source>
        <translation>경로를 비활성화할 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="125"/>
        <source>Routes disabled successfully.</source>
        <translation>경로가 비활성화되었습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="177"/>
        <source>Reset settings</source>
        <translation>설정 초기화</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="230"/>
        <source>Apply routes</source>
        <translation>경로 적용</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="298"/>
        <source>Choose a region or server first.</source>
        <translation>먼저 지역 또는 서버를 선택하세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="317"/>
        <source>Activate in-game overlay</source>
        <translation>인게임 오버레이 활성화</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="318"/>
        <source>To enable this feature, we will need to change some settings for you.</source>
        <translation>이 기능을 사용하려면 일부 설정을 변경해야 합니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="319"/>
        <source>This can include:&lt;br&gt; • Turning on &quot;Hardware data monitoring&quot; in &lt;i&gt;General Settings&lt;/i&gt;; and/or&lt;br&gt; • Turn off the &quot;Turn off Windows Performance Counters&quot; setting in &lt;i&gt;System Tweaks&lt;/i&gt;.&lt;br&gt;&lt;br&gt; Otherwise the overlay won&apos;t work.</source>
        <translation>다음 중 하나 이상이 포함될 수 있습니다:&lt;br&gt; • &lt;i&gt;일반 설정&lt;/i&gt;에서 &quot;하드웨어 데이터 모니터링&quot; 켜기&lt;br&gt; • &lt;i&gt;시스템 튜닝&lt;/i&gt;에서 &quot;Windows 성능 카운터 끄기&quot; 설정 해제&lt;br&gt;&lt;br&gt; 이 설정 없이는 오버레이가 작동하지 않습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="320"/>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="360"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="321"/>
        <source>Restart PC to apply changes</source>
        <translation>PC를 다시 시작해 변경 사항 적용</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="322"/>
        <source>Apply changes</source>
        <translation>변경 사항 적용</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="357"/>
        <source>Reset app settings</source>
        <translation>앱 설정 초기화</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="358"/>
        <source>This will reset the route settings for this application, clearing any applied routes and advanced configurations.</source>
        <translation>이 앱의 경로 설정이 초기화되며, 적용된 경로와 고급 설정이 모두 삭제됩니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="359"/>
        <source>Do you want to continue? </source>
        <translation>계속하시겠습니까? </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="361"/>
        <source>Yes, reset</source>
        <translation>예, 초기화</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePage.qml" line="439"/>
        <source>Successfully optimized routes.</source>
        <translation>경로가 최적화되었습니다.</translation>
    </message>
</context>
<context>
    <name>GamePageBody</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageBody.qml" line="64"/>
        <source>Server unavailable</source>
        <translation>서버 사용 불가</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageBody.qml" line="65"/>
        <source>Looks like this selected server is taking a break.</source>
        <translation>선택한 서버가 잠시 쉬고 있는 것 같습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageBody.qml" line="66"/>
        <source>Pick another one to keep gaming smooth. &lt;a href=&quot;#&quot;&gt;Change server&lt;/a&gt;</source>
        <translation>원활한 게임을 위해 다른 서버를 선택하세요. &lt;a href=&quot;#&quot;&gt;서버 변경&lt;/a&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageBody.qml" line="78"/>
        <source>No game route yet</source>
        <translation>아직 게임 경로 없음</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageBody.qml" line="79"/>
        <source>Select route to improve gameplay. Diagram will appear.</source>
        <translation>경로를 선택해 게임 환경을 개선하세요. 다이어그램이 여기에 표시됩니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageBody.qml" line="80"/>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt;Tutorial&lt;/a&gt;</source>
        <translation>도움이 필요하신가요? &lt;a href=&quot;#&quot;&gt;튜토리얼&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>GamePageController</name>
    <message>
        <location filename="../controllers/game_page_regions.cpp" line="24"/>
        <source>All regions</source>
        <translation>모든 지역</translation>
    </message>
    <message>
        <location filename="../controllers/game_page_regions.cpp" line="25"/>
        <source>Africa</source>
        <translation>아프리카</translation>
    </message>
    <message>
        <location filename="../controllers/game_page_regions.cpp" line="26"/>
        <source>Asia</source>
        <translation>아시아</translation>
    </message>
    <message>
        <location filename="../controllers/game_page_regions.cpp" line="27"/>
        <source>North America</source>
        <translation>북미</translation>
    </message>
    <message>
        <location filename="../controllers/game_page_regions.cpp" line="28"/>
        <source>South America</source>
        <translation>남미</translation>
    </message>
    <message>
        <location filename="../controllers/game_page_regions.cpp" line="29"/>
        <source>Europe</source>
        <translation>유럽</translation>
    </message>
    <message>
        <location filename="../controllers/game_page_regions.cpp" line="30"/>
        <source>Oceania</source>
        <translation>오세아니아</translation>
    </message>
</context>
<context>
    <name>GamePageNetworkInterfacesModel</name>
    <message>
        <location filename="../models/game_page_network_interfaces_model.cpp" line="34"/>
        <source>All</source>
        <translation>전체</translation>
    </message>
</context>
<context>
    <name>GamePageRouteBar</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageRouteBar.qml" line="99"/>
        <source>Community</source>
        <translation>커뮤니티</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageRouteBar.qml" line="99"/>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageRouteBar.qml" line="129"/>
        <source>Choose another server</source>
        <translation>다른 서버 선택</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageRouteBar.qml" line="158"/>
        <source>Redirect login</source>
        <translation>로그인 리디렉션</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageRouteBar.qml" line="215"/>
        <source>Re-optimize</source>
        <translation>재최적화</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageRouteBar.qml" line="282"/>
        <source>Advanced settings</source>
        <translation>고급 설정</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageRouteBar.qml" line="297"/>
        <source>Re-optimize all routes</source>
        <translation>모든 경로 재최적화</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageRouteBar.qml" line="298"/>
        <source>Do you really want to optimize all routes again? This action may take a few seconds.</source>
        <translation>모든 경로를 다시 최적화하시겠습니까? 몇 초 정도 걸릴 수 있습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageRouteBar.qml" line="299"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageRouteBar.qml" line="300"/>
        <source>Yes, re-optimize</source>
        <translation>예, 재최적화</translation>
    </message>
</context>
<context>
    <name>GamePageStatusLine</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageStatusLine.qml" line="26"/>
        <source>Server</source>
        <translation>서버</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageStatusLine.qml" line="49"/>
        <source>Choose the continent or region closest to the game server for best performance.</source>
        <translation>최상의 성능을 위해 게임 서버와 가장 가까운 대륙이나 지역을 선택하세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageStatusLine.qml" line="78"/>
        <source>Overlay</source>
        <translation>오버레이</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageStatusLine.qml" line="101"/>
        <source>Beta</source>
        <translation>베타</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageStatusLine.qml" line="128"/>
        <source>Show connection and hardware performance data</source>
        <translation>연결 및 하드웨어 성능 데이터 표시</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageStatusLine.qml" line="129"/>
        <source>Activate the Game overlay to display real-time ping and hardware performance stats directly on your screen while gaming. Keep track of your connection speed and system usage without leaving the game.</source>
        <translation>게임 오버레이를 활성화하면 게임 중 화면에 실시간 핑과 하드웨어 성능 통계가 바로 표시됩니다. 게임을 나가지 않고도 연결 속도와 시스템 사용량을 확인하세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageStatusLine.qml" line="180"/>
        <source>Paused</source>
        <translation>일시 중지됨</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageStatusLine.qml" line="237"/>
        <source>Disables the optimization setting. May cause disconnection.</source>
        <translation>최적화 설정을 끕니다. 연결이 끊길 수 있습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/GamePageStatusLine.qml" line="238"/>
        <source>Server unavailable</source>
        <translation>서버 사용 불가</translation>
    </message>
</context>
<context>
    <name>GameTile</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/GameTile.qml" line="216"/>
        <source>Disable %1</source>
        <translation>%1 비활성화</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/GameTile.qml" line="244"/>
        <source>Configure</source>
        <translation>설정</translation>
    </message>
</context>
<context>
    <name>GamesLibrary</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/GamesLibrary.qml" line="26"/>
        <source>Library</source>
        <translation>라이브러리</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/GamesLibrary.qml" line="58"/>
        <source>Request game</source>
        <translation>게임 요청</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/GamesLibrary.qml" line="138"/>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/GamesLibrary.qml" line="195"/>
        <source>No results</source>
        <translation>검색 결과 없음</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/GamesLibrary.qml" line="197"/>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>&quot;%1&quot;을(를) 찾을 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/GamesLibrary.qml" line="199"/>
        <source>Did not find what you wanted? &lt;a href=&quot;#&quot;&gt; Request Game &lt;/a&gt;</source>
        <translation>찾으시는 게임이 없나요? &lt;a href=&quot;#&quot;&gt; 게임 요청 &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>GamesRepeaterComponent</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="97"/>
        <source>Library</source>
        <translation>라이브러리</translation>
    </message>
    <message numerus="yes">
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="109"/>
        <source>%n result(s)</source>
        <translation>
            <numerusform>결과 %n개</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="151"/>
        <source>Search for a game</source>
        <translation>게임 검색</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="322"/>
        <source>No results</source>
        <translation>검색 결과 없음</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="323"/>
        <source>We could not find &quot;%1&quot;. The game may not be available for ping measurement right now.</source>
        <translation>&quot;%1&quot;을(를) 찾을 수 없습니다. 현재 이 게임은 핑 측정을 지원하지 않을 수 있습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="333"/>
        <source>Nothing in this category</source>
        <translation>이 카테고리에는 항목이 없습니다</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="334"/>
        <source>No program of the category &quot;%1&quot; can have its ping measured yet. Choose another category.</source>
        <translation>&quot;%1&quot; 카테고리에는 아직 핑을 측정할 수 있는 프로그램이 없습니다. 다른 카테고리를 선택하세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="345"/>
        <source>Ping measurement unavailable</source>
        <translation>핑 측정 불가</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="346"/>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>서버 문제 또는 일시적인 오류일 수 있습니다. 나중에 다시 시도해 주세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="396"/>
        <source>All programs</source>
        <translation>모든 프로그램</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="399"/>
        <source>Games</source>
        <translation>게임</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="402"/>
        <source>Browser</source>
        <translation>브라우저</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="405"/>
        <source>Voice</source>
        <translation>음성 채팅</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="408"/>
        <source>Launcher</source>
        <translation>런처</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="411"/>
        <source>Streaming</source>
        <translation>스트리밍</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml" line="414"/>
        <source>Emulator</source>
        <translation>에뮬레이터</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="59"/>
        <source>Settings reset!</source>
        <translation>설정이 초기화되었습니다!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="59"/>
        <source>All settings have been reset to default.</source>
        <translation>모든 설정이 기본값으로 초기화되었습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="71"/>
        <source>[Use dual routes] enabled!</source>
        <translation>[이중 경로 사용] 활성화됨!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="71"/>
        <source>[Use dual routes] disabled!</source>
        <translation>[이중 경로 사용] 비활성화됨!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="72"/>
        <source>Configuration successfully enabled.</source>
        <translation>설정이 활성화되었습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="73"/>
        <source>Configuration successfully disabled.</source>
        <translation>설정이 비활성화되었습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="82"/>
        <source>Language not available</source>
        <translation>사용할 수 없는 언어</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="87"/>
        <source>Language changed</source>
        <translation>언어 변경됨</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="112"/>
        <source>Restart required</source>
        <translation>다시 시작 필요</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="112"/>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="250"/>
        <source>Restart</source>
        <translation>다시 시작</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="117"/>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="256"/>
        <source>Something went wrong!</source>
        <translation>문제가 발생했습니다!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="152"/>
        <source>Reset in progress...</source>
        <translation>초기화 중...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="181"/>
        <source>General Settings</source>
        <translation>일반 설정</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="237"/>
        <source>Installation successful!</source>
        <translation>설치 완료!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="250"/>
        <source>Restart your PC to apply the changes</source>
        <translation>변경 사항을 적용하려면 PC를 다시 시작하세요</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="270"/>
        <source>Apply shortcut to restart all connections</source>
        <translation>모든 연결을 다시 시작하는 단축키 적용</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="271"/>
        <source>Are you sure you want to create a shortcut to quickly restart all Quorvel connections?</source>
        <translation>모든 Quorvel 연결을 빠르게 다시 시작하는 단축키를 만드시겠습니까?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="272"/>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="309"/>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="333"/>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="407"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="273"/>
        <source>Yes, apply</source>
        <translation>예, 적용</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="288"/>
        <source>Shortcut applied!</source>
        <translation>단축키가 적용되었습니다!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="289"/>
        <source>A shortcut has been created to restart all Quorvel connections.</source>
        <translation>모든 Quorvel 연결을 다시 시작하는 단축키가 생성되었습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="113"/>
        <source>After restarting, the TUN pair will be used.</source>
        <translation>다시 시작하면 TUN 쌍이 사용됩니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="118"/>
        <source>Unable to set up the TUN pair. Check “tun-pair.conf” in Quorvel’s data folder or contact support.</source>
        <translation>TUN 쌍을 설정할 수 없습니다. Quorvel 데이터 폴더의 “tun-pair.conf”를 확인하거나 지원팀에 문의하세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="153"/>
        <source>We&apos;ll notify you once your network settings have been reset.</source>
        <translation>네트워크 설정이 초기화되면 알려 드립니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="238"/>
        <source>You need to restart your PC to use the TUN pair.</source>
        <translation>TUN 쌍을 사용하려면 PC를 다시 시작해야 합니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="251"/>
        <source>After restarting, the reset of your network settings will be fully applied.</source>
        <translation>다시 시작하면 네트워크 설정 초기화가 완전히 적용됩니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="257"/>
        <source>Unable to reset your network settings. Please try again or contact support.</source>
        <translation>네트워크 설정을 초기화할 수 없습니다. 다시 시도하거나 지원팀에 문의하세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="306"/>
        <source>The TUN pair is not set up</source>
        <translation>TUN 쌍이 설정되지 않았습니다</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="307"/>
        <source>The TUN pair needs two TUN devices named in “tun-pair.conf” in Quorvel’s data folder,
and it does not support Multi Internet.
We recommend Netfilter; use the TUN pair only if Netfilter does not work here.</source>
        <translation>TUN 쌍에는 Quorvel 데이터 폴더의 “tun-pair.conf”에 지정된 TUN 장치 두 개가 필요하며,
멀티 인터넷을 지원하지 않습니다.
Netfilter를 권장합니다. Netfilter가 작동하지 않을 때만 TUN 쌍을 사용하세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="308"/>
        <source>Do you want to set up the TUN pair now?</source>
        <translation>지금 TUN 쌍을 설정하시겠습니까?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="310"/>
        <source>Setting up the TUN pair</source>
        <translation>TUN 쌍 설정 중</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="310"/>
        <source>Set up the TUN pair</source>
        <translation>TUN 쌍 설정</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="331"/>
        <source>Your internet connection will be temporarily restarted to apply these changes. </source>
        <translation>변경 사항을 적용하기 위해 인터넷 연결이 일시적으로 다시 시작됩니다. </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="332"/>
        <source>Do you want to continue?</source>
        <translation>계속하시겠습니까?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="334"/>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="408"/>
        <source>Yes, reset</source>
        <translation>예, 초기화</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="370"/>
        <source>Reset to default</source>
        <translation>기본값으로 초기화</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="405"/>
        <source>Reset all settings to default</source>
        <translation>모든 설정을 기본값으로 초기화</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="406"/>
        <source>Are you sure you want to reset all settings to default?</source>
        <translation>모든 설정을 기본값으로 초기화하시겠습니까?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="447"/>
        <source>Preferences</source>
        <translation>환경 설정</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="516"/>
        <source>Max. (1440 x 810)</source>
        <translation>최대 (1440 x 810)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="520"/>
        <source>Min. (1080 x 607)</source>
        <translation>최소 (1080 x 607)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="530"/>
        <source>Window Size changed</source>
        <translation>창 크기가 변경되었습니다</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="554"/>
        <source>Application behavior</source>
        <translation>앱 동작</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="560"/>
        <source>Launch on Windows startup</source>
        <translation>Windows 시작 시 실행</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="560"/>
        <source>Launch at login</source>
        <translation>로그인 시 실행</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="561"/>
        <source>Quorvel starts automatically when you boot up
your PC.</source>
        <translation>PC를 켜면 Quorvel이 자동으로
시작됩니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="569"/>
        <source>Minimize to tray on close</source>
        <translation>닫을 때 트레이로 최소화</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="572"/>
        <source>Closing the window keeps Quorvel running
in the background.</source>
        <translation>창을 닫아도 Quorvel이 백그라운드에서
계속 실행됩니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="573"/>
        <source>This desktop has no system tray:
closing the window quits Quorvel.</source>
        <translation>이 데스크톱에는 시스템 트레이가 없습니다:
창을 닫으면 Quorvel이 종료됩니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="584"/>
        <source>Optimization options</source>
        <translation>최적화 옵션</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="588"/>
        <source>Real-time optimization</source>
        <translation>실시간 최적화</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="589"/>
        <source>Monitors your network in real time and automatically
switches routes when a better path is detected.</source>
        <translation>네트워크를 실시간으로 모니터링하고 더 나은 경로가
감지되면 자동으로 경로를 전환합니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="598"/>
        <source>Smart optimization</source>
        <translation>스마트 최적화</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="599"/>
        <source>Ignores routes with low performance potential, focusing
only on those that can truly improve your connection.
This makes optimization faster and more efficient.</source>
        <translation>개선 가능성이 낮은 경로는 건너뛰고, 실제로 연결을
개선할 수 있는 경로에만 집중합니다.
최적화가 더 빠르고 효율적으로 진행됩니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="608"/>
        <source>Use dual routes</source>
        <translation>이중 경로 사용</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="609"/>
        <source>Your connection gains an extra bridge along the way,
allowing you to reach your destination faster and reduce
ping, but this additional hop may increase the chance
of packet loss.</source>
        <translation>연결 경로에 브리지가 하나 더 추가되어
목적지에 더 빠르게 도달하고 핑을 낮출 수
있지만, 추가된 홉으로 인해 패킷 손실
가능성이 높아질 수 있습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="631"/>
        <source>Optimization accuracy level</source>
        <translation>최적화 정확도</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="645"/>
        <source>Higher precision optimization checks more paths
to lock in the best route but can take a bit longer.</source>
        <translation>정확도가 높을수록 더 많은 경로를 검사해 최적의 경로를
찾지만 시간이 조금 더 걸릴 수 있습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="660"/>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="663"/>
        <source>Medium</source>
        <translation>보통</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="666"/>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="669"/>
        <source>[Optimization accuracy level] set as [%1]</source>
        <translation>[최적화 정확도]가 [%1](으)로 설정됨</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="671"/>
        <source>Configuration successfully changed.</source>
        <translation>설정이 변경되었습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="689"/>
        <source>Route analysis protocol</source>
        <translation>경로 분석 프로토콜</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="708"/>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="769"/>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="1006"/>
        <source>Automatic</source>
        <translation>자동</translation>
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
        <translation>경로 분석용 IP 버전</translation>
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
        <translation>알림</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="796"/>
        <source>Receive an alert when a connection starts</source>
        <translation>연결이 시작되면 알림 받기</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="797"/>
        <source>Get notified when an Quorvel connection starts.</source>
        <translation>Quorvel 연결이 시작되면 알림을 받습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="805"/>
        <source>Receive server unavailable alerts</source>
        <translation>서버 사용 불가 알림 받기</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="806"/>
        <source>Get notified if your server goes down.</source>
        <translation>서버가 다운되면 알림을 받습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="818"/>
        <source>Advanced options</source>
        <translation>고급 옵션</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="855"/>
        <source>Hardware data monitoring</source>
        <translation>하드웨어 데이터 모니터링</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="869"/>
        <source>Show the PC performance on the home page
(CPU, GPU, RAM).</source>
        <translation>홈 화면에 PC 성능을 표시합니다
(CPU, GPU, RAM).</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="908"/>
        <source>Shortcut to restart all connections</source>
        <translation>모든 연결 다시 시작 단축키</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="922"/>
        <source>When you press the shortcut, the connection
will quickly restart.</source>
        <translation>단축키를 누르면 연결이
빠르게 다시 시작됩니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="942"/>
        <source>Select a key</source>
        <translation>키 선택</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="974"/>
        <source>Redirection method</source>
        <translation>리디렉션 방식</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="988"/>
        <source>Defines how Quorvel redirects and optimizes your
network data.

Automatic: Quorvel chooses the most suitable method.

Netfilter: the kernel&apos;s own filter, compatible with all features.

TUN pair: two TUN devices named in “tun-pair.conf”, for systems
without Netfilter&apos;s queues. It does not support Multi Internet.</source>
        <translation>Quorvel이 네트워크 데이터를 리디렉션하고
최적화하는 방식을 정합니다.

자동: Quorvel이 가장 알맞은 방식을 고릅니다.

Netfilter: 커널 자체의 필터로, 모든 기능과 호환됩니다.

TUN 쌍: “tun-pair.conf”에 지정된 TUN 장치 두 개로,
Netfilter 대기열이 없는 시스템용입니다. 멀티 인터넷을 지원하지 않습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="1009"/>
        <source>TUN pair</source>
        <translation>TUN 쌍</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="1013"/>
        <source>Netfilter</source>
        <translation>Netfilter</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="1064"/>
        <source>Network settings</source>
        <translation>네트워크 설정</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="1078"/>
        <source>Resets your system&apos;s network settings
to default.</source>
        <translation>시스템 네트워크 설정을
기본값으로 초기화합니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="330"/>
        <location filename="../qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml" line="1092"/>
        <source>Reset network settings</source>
        <translation>네트워크 설정 초기화</translation>
    </message>
</context>
<context>
    <name>GlobalHotKey</name>
    <message>
        <location filename="../app/global_hot_key.cpp" line="56"/>
        <source>Failed to rebind to hot key {%1, %2}, GLE=%3</source>
        <translation>단축키 {%1, %2}를 다시 지정하지 못했습니다. GLE=%3</translation>
    </message>
    <message>
        <location filename="../app/global_hot_key.cpp" line="62"/>
        <source>HotKey error</source>
        <translation>단축키 오류</translation>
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
        <translation>사용률</translation>
    </message>
</context>
<context>
    <name>HealthCard</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/HealthCard.qml" line="29"/>
        <source>Connection health</source>
        <translation>연결 품질</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/HealthCard.qml" line="47"/>
        <source>Connection health status</source>
        <translation>연결 품질 상태</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/HealthCard.qml" line="48"/>
        <source>1. Stable – Good connection with minor variations
2. Unstable – Noticeable fluctuations, may affect gameplay
</source>
        <translation>1. 안정 – 약간의 변동이 있는 양호한 연결
2. 불안정 – 변동이 뚜렷해 게임에 영향을 줄 수 있음
</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/HealthCard.qml" line="71"/>
        <source>Unstable</source>
        <translation>불안정</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/HealthCard.qml" line="71"/>
        <source>Stable</source>
        <translation>안정</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <location filename="../qml/quorvel/content/views/Help/Help.qml" line="54"/>
        <source>Help Center</source>
        <translation>도움말 센터</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Help/Help.qml" line="65"/>
        <source>Need help? Get support through the channels below.</source>
        <translation>도움이 필요하신가요? 아래 채널에서 지원을 받으세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Help/Help.qml" line="86"/>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Help/Help.qml" line="87"/>
        <source>Common questions</source>
        <translation>자주 묻는 질문</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Help/Help.qml" line="98"/>
        <source>Chat</source>
        <translation>채팅</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Help/Help.qml" line="99"/>
        <source>Talk to support</source>
        <translation>고객 지원 상담</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Help/Help.qml" line="110"/>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Help/Help.qml" line="111"/>
        <source>Join the community</source>
        <translation>커뮤니티 참여</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Help/Help.qml" line="131"/>
        <source>Disconnected?</source>
        <translation>연결이 끊겼나요?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Help/Help.qml" line="141"/>
        <source>Scan with another device to get help.</source>
        <translation>다른 기기로 스캔해 도움을 받으세요.</translation>
    </message>
</context>
<context>
    <name>HelpCenter</name>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/HelpCenter.qml" line="21"/>
        <source>Tutorials</source>
        <translation>튜토리얼</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/HelpCenter.qml" line="22"/>
        <source>Discover tutorials to enhance your gaming experience.</source>
        <translation>게임 경험을 향상시키는 튜토리얼을 살펴보세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/HelpCenter.qml" line="26"/>
        <source>Support</source>
        <translation>고객 지원</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/HelpCenter.qml" line="27"/>
        <source>Get the assistance you need from our dedicated support team.</source>
        <translation>전담 지원팀에게 필요한 도움을 받으세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/HelpCenter.qml" line="32"/>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/HelpCenter.qml" line="33"/>
        <source>Join our Discord server for real-time support and assistance from our gaming community.</source>
        <translation>Discord 서버에 참여해 게이밍 커뮤니티에서 실시간 지원과 도움을 받으세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/HelpCenter.qml" line="58"/>
        <source>Help Center</source>
        <translation>도움말 센터</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/HelpCenter.qml" line="154"/>
        <source>Go to</source>
        <translation>바로가기</translation>
    </message>
</context>
<context>
    <name>HistoryPopup</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/HistoryPopup.qml" line="59"/>
        <source>History</source>
        <translation>기록</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/HistoryPopup.qml" line="67"/>
        <source>Past ping results</source>
        <translation>이전 핑 결과</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/HistoryPopup.qml" line="158"/>
        <source>Last result </source>
        <translation>최근 결과 </translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/HomePage.qml" line="110"/>
        <source>Hardware Information</source>
        <translation>하드웨어 정보</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/HomePage.qml" line="118"/>
        <source>Go to General Settings</source>
        <translation>일반 설정으로 이동</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/HomePage.qml" line="234"/>
        <source>Latest added apps</source>
        <translation>최근 추가된 앱</translation>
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
        <translation>TUN 쌍에서는 멀티 인터넷을 지원하지 않습니다</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InitialStatePanel.qml" line="117"/>
        <source>Identifying connections</source>
        <translation>연결 확인 중</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InitialStatePanel.qml" line="117"/>
        <source>Click to turn on Multi Internet</source>
        <translation>클릭해서 멀티 인터넷 켜기</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InitialStatePanel.qml" line="130"/>
        <source>This will only take a few seconds... </source>
        <translation>몇 초면 완료됩니다... </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InitialStatePanel.qml" line="131"/>
        <source>Use simultaneous connections. Ideal for users with more than one provider.</source>
        <translation>여러 연결을 동시에 사용합니다. 인터넷 제공업체가 둘 이상인 사용자에게 적합합니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InitialStatePanel.qml" line="146"/>
        <source>Switch to Netfilter in &lt;a href=&quot;settings&quot;&gt;Redirection method&lt;/a&gt; in General Settings to use Multi Internet.</source>
        <translation>멀티 인터넷을 사용하려면 일반 설정의 &lt;a href=&quot;settings&quot;&gt;리디렉션 방식&lt;/a&gt;에서 Netfilter로 바꾸세요.</translation>
    </message>
</context>
<context>
    <name>InterfaceDetailRows</name>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfaceDetailRows.qml" line="27"/>
        <source>Provider:</source>
        <translation>제공업체:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfaceDetailRows.qml" line="41"/>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfaceDetailRows.qml" line="55"/>
        <source>Supports only IPv6</source>
        <translation>IPv6만 지원</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfaceDetailRows.qml" line="50"/>
        <source>Interface IPv4:</source>
        <translation>인터페이스 IPv4:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfaceDetailRows.qml" line="60"/>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfaceDetailRows.qml" line="76"/>
        <source>Public IPv4:</source>
        <translation>공인 IPv4:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfaceDetailRows.qml" line="84"/>
        <source>Public IPv6:</source>
        <translation>공인 IPv6:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfaceDetailRows.qml" line="89"/>
        <source>Supports only IPv4</source>
        <translation>IPv4만 지원</translation>
    </message>
</context>
<context>
    <name>InterfacePriorityRow</name>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfacePriorityRow.qml" line="77"/>
        <source>Select</source>
        <translation>선택</translation>
    </message>
</context>
<context>
    <name>InterfacesPopup</name>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfacesPopup.qml" line="66"/>
        <source>Network priority set!</source>
        <translation>네트워크 우선순위가 설정되었습니다!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfacesPopup.qml" line="67"/>
        <source>Your connections have been prioritized as selected. Multi Internet is active.</source>
        <translation>선택한 대로 연결 우선순위가 지정되었습니다. 멀티 인터넷이 활성화되었습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfacesPopup.qml" line="73"/>
        <source>Failed to set network priority!</source>
        <translation>네트워크 우선순위를 설정하지 못했습니다!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfacesPopup.qml" line="74"/>
        <source>Please check your configuration and try again.</source>
        <translation>설정을 확인하고 다시 시도하세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfacesPopup.qml" line="144"/>
        <source>Set network priority order</source>
        <translation>네트워크 우선순위 설정</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfacesPopup.qml" line="227"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfacesPopup.qml" line="265"/>
        <source>Save changes</source>
        <translation>변경 사항 저장</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/InterfacesPopup.qml" line="285"/>
        <source>Select a priority for each network.</source>
        <translation>각 네트워크의 우선순위를 선택하세요.</translation>
    </message>
</context>
<context>
    <name>LastSessionData</name>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/LastSessionData.qml" line="29"/>
        <source>Last session data</source>
        <translation>최근 세션 데이터</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/LastSessionData.qml" line="124"/>
        <source>Rate connection</source>
        <translation>연결 평가</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/LastSessionData.qml" line="180"/>
        <source>Duration</source>
        <translation>지속 시간</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/LastSessionData.qml" line="236"/>
        <source>Lower ping</source>
        <translation>최저 핑</translation>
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
        <translation>평균 핑</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/LastSessionData.qml" line="251"/>
        <source>Average Jitter</source>
        <translation>평균 지터</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/LastSessionData.qml" line="258"/>
        <source>Packet loss</source>
        <translation>패킷 손실</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/LastSessionData.qml" line="284"/>
        <source>No connections yet</source>
        <translation>아직 연결 없음</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/LastSessionData.qml" line="285"/>
        <source>View data from your last session here and rate its quality.</source>
        <translation>최근 세션 데이터를 여기에서 확인하고 품질을 평가하세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/LastSessionData.qml" line="286"/>
        <source>Ready to optimize? &lt;a href=&quot;#&quot;&gt; Add connection &lt;/a&gt;</source>
        <translation>최적화할 준비가 되셨나요? &lt;a href=&quot;#&quot;&gt; 연결 추가 &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>LimitSlider</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/LimitSlider.qml" line="31"/>
        <source>Limited to %1 Mbps</source>
        <translation>%1 Mbps로 제한됨</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/LimitSlider.qml" line="32"/>
        <source>Set your bandwidth first</source>
        <translation>먼저 대역폭을 설정하세요</translation>
    </message>
</context>
<context>
    <name>LoadingSSOModal</name>
    <message>
        <location filename="../qml/quorvel/content/components/LoadingSSOModal/LoadingSSOModal.qml" line="78"/>
        <source>Connecting your %1 account...</source>
        <translation>%1 계정 연결 중...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/LoadingSSOModal/LoadingSSOModal.qml" line="90"/>
        <source>Please continue on your browser to login.</source>
        <translation>브라우저에서 로그인을 계속하세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/LoadingSSOModal/LoadingSSOModal.qml" line="105"/>
        <source>Didn’t open?</source>
        <translation>열리지 않나요?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/LoadingSSOModal/LoadingSSOModal.qml" line="113"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>LoadingScreen</name>
    <message>
        <location filename="../qml/quorvel/content/views/LoadingScreen/LoadingScreen.qml" line="16"/>
        <source>North America</source>
        <translation>북미</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/LoadingScreen/LoadingScreen.qml" line="20"/>
        <source>South America</source>
        <translation>남미</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/LoadingScreen/LoadingScreen.qml" line="24"/>
        <source>Europe</source>
        <translation>유럽</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/LoadingScreen/LoadingScreen.qml" line="28"/>
        <source>Asia</source>
        <translation>아시아</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/LoadingScreen/LoadingScreen.qml" line="32"/>
        <source>Africa</source>
        <translation>아프리카</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/LoadingScreen/LoadingScreen.qml" line="36"/>
        <source>Oceania</source>
        <translation>오세아니아</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/LoadingScreen/LoadingScreen.qml" line="119"/>
        <source>Analyzing routes</source>
        <translation>경로 분석 중</translation>
    </message>
</context>
<context>
    <name>LocationHelper</name>
    <message>
        <location filename="../qml/quorvel/content/LocationHelper.js" line="22"/>
        <source>All Regions</source>
        <translation>모든 지역</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/LocationHelper.js" line="23"/>
        <source>North America</source>
        <translation>북미</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/LocationHelper.js" line="24"/>
        <source>South America</source>
        <translation>남미</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/LocationHelper.js" line="25"/>
        <source>Europe</source>
        <translation>유럽</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/LocationHelper.js" line="26"/>
        <source>Asia</source>
        <translation>아시아</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/LocationHelper.js" line="27"/>
        <source>Africa</source>
        <translation>아프리카</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/LocationHelper.js" line="28"/>
        <source>Oceania</source>
        <translation>오세아니아</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/LocationHelper.js" line="29"/>
        <source>Antarctica</source>
        <translation>남극</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/LocationHelper.js" line="54"/>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <location filename="../qml/quorvel/content/views/Login/Login.qml" line="113"/>
        <source>Language changed</source>
        <translation>언어 변경됨</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/Login.qml" line="159"/>
        <source>A FASTER ROUTE</source>
        <translation>모든 매치를 위한</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/Login.qml" line="171"/>
        <source>FOR EVERY</source>
        <translation>더 빠른</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/Login.qml" line="181"/>
        <source>MATCH</source>
        <translation>경로</translation>
    </message>
</context>
<context>
    <name>LoginFormRect</name>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="91"/>
        <source>&lt;font color=&apos;#4083FF&apos;&gt;&lt;style&gt;&lt;b&gt;Your %1 login requires confirmation!&lt;/b&gt;</source>
        <translation>&lt;font color=&apos;#4083FF&apos;&gt;&lt;style&gt;&lt;b&gt;%1 로그인 확인이 필요합니다!&lt;/b&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="92"/>
        <source>Go to Quorvel portal</source>
        <translation>Quorvel 포털로 이동</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="130"/>
        <source>Login failed.</source>
        <translation>로그인 실패.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="130"/>
        <source>Email or password does not match.</source>
        <translation>이메일 또는 비밀번호가 일치하지 않습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="132"/>
        <source>Email not approved.</source>
        <translation>이메일이 인증되지 않았습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="132"/>
        <source>Please login at %1 to activate your account.</source>
        <translation>계정을 활성화하려면 %1에서 로그인하세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="139"/>
        <source>This email is already linked with Discord.</source>
        <translation>이 이메일은 이미 Discord와 연동되어 있습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="140"/>
        <source>Please sign in with your Discord account to continue.</source>
        <translation>계속하려면 Discord 계정으로 로그인하세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="142"/>
        <source>This email is already linked with Google.</source>
        <translation>이 이메일은 이미 Google과 연동되어 있습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="143"/>
        <source>Please sign in with your Google account to continue.</source>
        <translation>계속하려면 Google 계정으로 로그인하세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="145"/>
        <source>This email is already linked with Apple.</source>
        <translation>이 이메일은 이미 Apple과 연동되어 있습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="146"/>
        <source>Please sign in with your e-mail and password to continue.</source>
        <translation>계속하려면 이메일과 비밀번호로 로그인하세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="148"/>
        <source>There was a problem with this login method.</source>
        <translation>이 로그인 방법에 문제가 발생했습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="149"/>
        <source>Please try again using your e-mail and password.</source>
        <translation>이메일과 비밀번호로 다시 시도하세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="152"/>
        <source>Access Not Allowed.</source>
        <translation>접근이 허용되지 않습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="152"/>
        <source>You cannot participate in this closed beta test.</source>
        <translation>이 비공개 베타 테스트에 참여할 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="154"/>
        <source>Authentication server changed.</source>
        <translation>인증 서버가 변경되었습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="154"/>
        <source>Please re-enter email and password.</source>
        <translation>이메일과 비밀번호를 다시 입력하세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="156"/>
        <source>Your password has expired.</source>
        <translation>비밀번호가 만료되었습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="157"/>
        <source>For better account protection, we ask that you </source>
        <translation>계정을 더 안전하게 보호하기 위해 </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="159"/>
        <source>reset it now</source>
        <translation>지금 비밀번호를 재설정해 주세요</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="163"/>
        <source>Warning.</source>
        <translation>경고.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="164"/>
        <source>An unexpected error occurred.</source>
        <translation>예기치 않은 오류가 발생했습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="167"/>
        <source>Something went wrong!</source>
        <translation>문제가 발생했습니다!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="168"/>
        <source>Please try again later. If the issue persists, contact our Support Center </source>
        <translation>나중에 다시 시도해 주세요. 문제가 계속되면 </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="169"/>
        <source>here</source>
        <translation>고객 지원 센터에 문의해 주세요</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="374"/>
        <source>Email cannot be empty</source>
        <translation>이메일을 입력해야 합니다</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="379"/>
        <source>Please enter a valid Email</source>
        <translation>올바른 이메일을 입력하세요</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="390"/>
        <source>Enter email</source>
        <translation>이메일 입력</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="442"/>
        <source>Password cannot be empty</source>
        <translation>비밀번호를 입력해야 합니다</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="454"/>
        <source>Enter password</source>
        <translation>비밀번호 입력</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="554"/>
        <source>Keep me logged in</source>
        <translation>로그인 상태 유지</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="569"/>
        <source>Forgot password?</source>
        <translation>비밀번호를 잊으셨나요?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="606"/>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="646"/>
        <source>Or continue with</source>
        <translation>또는 다음으로 계속</translation>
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
        <translation>계정이 없으신가요?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginFormRect.qml" line="719"/>
        <source>Register</source>
        <translation>회원가입</translation>
    </message>
</context>
<context>
    <name>LoginProgressDisplay</name>
    <message>
        <location filename="../qml/quorvel/content/views/Login/LoginProgressDisplay.qml" line="53"/>
        <source>Looking for updates... </source>
        <translation>업데이트 확인 중... </translation>
    </message>
</context>
<context>
    <name>LogsPopup</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/LogsPopup.qml" line="39"/>
        <source>Registered Logs</source>
        <translation>기록된 로그</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/LogsPopup.qml" line="47"/>
        <source>Timestamp | Events</source>
        <translation>시간 | 이벤트</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/LogsPopup.qml" line="176"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/LogsPopup.qml" line="218"/>
        <source>Server removed</source>
        <translation>서버 제거됨</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <location filename="../qml/quorvel/content/Main.qml" line="401"/>
        <source>Restore Window</source>
        <translation>창 복원</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/Main.qml" line="406"/>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/Main.qml" line="685"/>
        <source>Language changed to </source>
        <translation>언어가 변경되었습니다: </translation>
    </message>
</context>
<context>
    <name>ManualBandwidthBox</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ManualBandwidthBox.qml" line="68"/>
        <source>Do you want to set it manually?</source>
        <translation>직접 설정하시겠습니까?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ManualBandwidthBox.qml" line="68"/>
        <source>Inaccurate data?</source>
        <translation>데이터가 정확하지 않나요?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ManualBandwidthBox.qml" line="98"/>
        <source>The test failed. You can manually set your download and upload to continue.</source>
        <translation>테스트에 실패했습니다. 계속하려면 다운로드와 업로드 대역폭을 직접 설정하세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ManualBandwidthBox.qml" line="99"/>
        <source>You can manually set the download and upload bandwidth for your connection.</source>
        <translation>연결의 다운로드 및 업로드 대역폭을 직접 설정할 수 있습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ManualBandwidthBox.qml" line="117"/>
        <source>Download (Mbps)</source>
        <translation>다운로드 (Mbps)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ManualBandwidthBox.qml" line="123"/>
        <source>Upload (Mbps)</source>
        <translation>업로드 (Mbps)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ManualBandwidthBox.qml" line="153"/>
        <source>Do not enter values higher than your real bandwidth. This may negatively affect prioritization.</source>
        <translation>실제 대역폭보다 높은 값을 입력하지 마세요. 우선순위 지정에 악영향을 줄 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>ModalComponentSetRoutesConfirmation</name>
    <message>
        <location filename="../qml/quorvel/content/components/ModalComponentSetRoutesConfirmation/ModalComponentSetRoutesConfirmation.qml" line="12"/>
        <source>Unsaved Changes</source>
        <translation>저장되지 않은 변경 사항</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalComponentSetRoutesConfirmation/ModalComponentSetRoutesConfirmation.qml" line="13"/>
        <source>Settings were not saved. Do you really want to leave?</source>
        <translation>설정이 저장되지 않았습니다. 정말 나가시겠습니까?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalComponentSetRoutesConfirmation/ModalComponentSetRoutesConfirmation.qml" line="14"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalComponentSetRoutesConfirmation/ModalComponentSetRoutesConfirmation.qml" line="15"/>
        <source>Yes, I want to leave</source>
        <translation>예, 나가겠습니다</translation>
    </message>
</context>
<context>
    <name>ModalGeneralOnboarding</name>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="153"/>
        <source>Language changed</source>
        <translation>언어 변경됨</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="167"/>
        <source>YOUR </source>
        <translation>당신의 </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="172"/>
        <source>GAMEPLAY</source>
        <translation>게임 플레이</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="178"/>
        <source> EXPERIENCE</source>
        <translation> 경험을</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="184"/>
        <source>OPTIMIZED</source>
        <translation>최적화</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="196"/>
        <source>Our &lt;b&gt;latency-based routing&lt;/b&gt; keeps your connection stable.</source>
        <translation>&lt;b&gt;지연 시간 기반 라우팅&lt;/b&gt;으로 연결을 안정적으로 유지합니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="226"/>
        <source>IT&apos;S TIME TO TAKE YOUR
CONNECTION TO THE</source>
        <translation>이제 당신의 연결을
한 차원 높은</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="233"/>
        <source>NEXT LEVEL!</source>
        <translation>레벨로!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="241"/>
        <source>Pick &lt;b&gt;your games&lt;/b&gt; and play them online&lt;br&gt;with &lt;b&gt;steady&lt;/b&gt; and&lt;br&gt;&lt;b&gt;fast&lt;/b&gt; connections.</source>
        <translation>&lt;b&gt;원하는 게임&lt;/b&gt;을 골라&lt;br&gt;&lt;b&gt;안정적이고&lt;/b&gt;&lt;br&gt;&lt;b&gt;빠른&lt;/b&gt; 연결로 온라인에서 즐기세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="259"/>
        <source>WHY DID YOU PICK US TO LEVEL UP&lt;br&gt; YOUR GAMING &lt;b&gt;EXPERIENCE?&lt;/b&gt;</source>
        <translation>게임 경험을 레벨 업하기 위해&lt;br&gt; Quorvel을 선택한 &lt;b&gt;이유는?&lt;/b&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="278"/>
        <source>Low FPS, laggy gameplay</source>
        <translation>낮은 FPS, 끊기는 게임 플레이</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="285"/>
        <source>Can&apos;t optimize server routes</source>
        <translation>서버 경로를 최적화할 수 없음</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="292"/>
        <source>System slowing down performance</source>
        <translation>시스템 성능 저하</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="299"/>
        <source>High ping, slow response</source>
        <translation>높은 핑, 느린 반응</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="306"/>
        <source>Hard to pick lowest latency server</source>
        <translation>지연 시간이 가장 낮은 서버를 고르기 어려움</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="313"/>
        <source>Unstable connection or fluctuations</source>
        <translation>불안정한 연결 또는 변동</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="403"/>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="403"/>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml" line="437"/>
        <source>Create account</source>
        <translation>계정 만들기</translation>
    </message>
</context>
<context>
    <name>ModalOnboarding</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/ModalOnboarding.qml" line="119"/>
        <source>I&apos;ll view it later</source>
        <translation>나중에 보기</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/ModalOnboarding.qml" line="154"/>
        <source>Got it!</source>
        <translation>알겠습니다!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/ModalOnboarding.qml" line="154"/>
        <source>Next</source>
        <translation>다음</translation>
    </message>
</context>
<context>
    <name>ModalProxyDisabled</name>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/ModalProxyDisabled.qml" line="65"/>
        <source>Apply Routes</source>
        <translation>경로 적용</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/ModalProxyDisabled.qml" line="102"/>
        <source>The Quorvel proxy is currently disabled</source>
        <translation>Quorvel 프록시가 현재 비활성화되어 있습니다</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/ModalProxyDisabled.qml" line="117"/>
        <source>To optimize this connection, the Quorvel proxy must be enabled.</source>
        <translation>이 연결을 최적화하려면 Quorvel 프록시를 활성화해야 합니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/ModalProxyDisabled.qml" line="174"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/ModalProxyDisabled.qml" line="215"/>
        <source>Enable and Apply Routes</source>
        <translation>활성화 후 경로 적용</translation>
    </message>
</context>
<context>
    <name>ModalQueue</name>
    <message>
        <location filename="../qml/quorvel/content/ModalQueue.qml" line="82"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/ModalQueue.qml" line="144"/>
        <source>Traffic Shaper disabled</source>
        <translation>트래픽 셰이퍼 비활성화됨</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/ModalQueue.qml" line="145"/>
        <source>We detected that the “Dr.Web” software is installed on your system.</source>
        <translation>시스템에 “Dr.Web” 소프트웨어가 설치되어 있는 것을 감지했습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/ModalQueue.qml" line="146"/>
        <source>It causes conflicts with Traffic Shaper, so this feature has been automatically disabled to avoid connection issues. Please uninstall “Dr.Web” to continue using Traffic Shaper.</source>
        <translation>트래픽 셰이퍼와 충돌을 일으키므로 연결 문제를 방지하기 위해 이 기능이 자동으로 비활성화되었습니다. 트래픽 셰이퍼를 계속 사용하려면 “Dr.Web”을 제거하세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/ModalQueue.qml" line="147"/>
        <source>Got it</source>
        <translation>확인</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/ModalQueue.qml" line="154"/>
        <source>Conflict with WinDivert detected!</source>
        <translation>WinDivert 충돌이 감지되었습니다!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/ModalQueue.qml" line="155"/>
        <source>You are currently using a software that uses &quot;WinDivert&quot; driver. This can potentially disrupt all your connections.</source>
        <translation>현재 &quot;WinDivert&quot; 드라이버를 사용하는 소프트웨어를 사용 중입니다. 이로 인해 모든 연결에 문제가 생길 수 있습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/ModalQueue.qml" line="156"/>
        <source>Please disable other softwares like &quot;GoodbyeDPI&quot; to continue using Quorvel in WFP mode. You can also switch to the Legacy NDIS mode, but some Quorvel features will not be available.</source>
        <translation>WFP 모드에서 Quorvel을 계속 사용하려면 &quot;GoodbyeDPI&quot; 같은 다른 소프트웨어를 비활성화하세요. 레거시 NDIS 모드로 전환할 수도 있지만, 일부 Quorvel 기능을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/ModalQueue.qml" line="157"/>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/ModalQueue.qml" line="158"/>
        <source>Switch to NDIS</source>
        <translation>NDIS로 전환</translation>
    </message>
</context>
<context>
    <name>ModalRegionRemovedComponent</name>
    <message>
        <location filename="../qml/quorvel/content/dialogs/ModalRegionRemovedComponent.qml" line="50"/>
        <source>Server unavailable at the moment</source>
        <translation>현재 서버를 사용할 수 없습니다</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/ModalRegionRemovedComponent.qml" line="73"/>
        <source>Select a different one to keep your connection running.</source>
        <translation>연결을 유지하려면 다른 서버를 선택하세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/ModalRegionRemovedComponent.qml" line="175"/>
        <source>Do it later</source>
        <translation>나중에 하기</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/ModalRegionRemovedComponent.qml" line="185"/>
        <source>Change server</source>
        <translation>서버 변경</translation>
    </message>
</context>
<context>
    <name>ModalSupportCenter</name>
    <message>
        <location filename="../qml/quorvel/content/components/ModalSupportCenter/ModalSupportCenter.qml" line="48"/>
        <source>You can copy error message below and contact our support team</source>
        <translation>아래 오류 메시지를 복사해 고객 지원팀에 문의하세요</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalSupportCenter/ModalSupportCenter.qml" line="88"/>
        <source>Error message:</source>
        <translation>오류 메시지:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalSupportCenter/ModalSupportCenter.qml" line="164"/>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalSupportCenter/ModalSupportCenter.qml" line="196"/>
        <source>Our support channels</source>
        <translation>고객 지원 채널</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalSupportCenter/ModalSupportCenter.qml" line="209"/>
        <source>Discord : </source>
        <translation>Discord : </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalSupportCenter/ModalSupportCenter.qml" line="227"/>
        <source>Site : </source>
        <translation>웹사이트 : </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalSupportCenter/ModalSupportCenter.qml" line="243"/>
        <source>Email : </source>
        <translation>이메일 : </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/ModalSupportCenter/ModalSupportCenter.qml" line="286"/>
        <source>Ok, close</source>
        <translation>확인, 닫기</translation>
    </message>
</context>
<context>
    <name>ModalWhatsTheDifference</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection/ModalWhatsTheDifference.qml" line="46"/>
        <source>What&apos;s the difference?</source>
        <translation>차이점이 무엇인가요?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection/ModalWhatsTheDifference.qml" line="102"/>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection/ModalWhatsTheDifference.qml" line="111"/>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection/ModalWhatsTheDifference.qml" line="120"/>
        <source>Community</source>
        <translation>커뮤니티</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection/ModalWhatsTheDifference.qml" line="214"/>
        <source>Find out more </source>
        <translation>자세히 알아보기 </translation>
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
        <translation>테스트 서버로 가는 경로가 없습니다</translation>
    </message>
</context>
<context>
    <name>MultiInternet</name>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="36"/>
        <source>Network priority set!</source>
        <translation>네트워크 우선순위가 설정되었습니다!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="37"/>
        <source>Your connections have been prioritized as selected. Multi Internet is active.</source>
        <translation>선택한 대로 연결 우선순위가 지정되었습니다. 멀티 인터넷이 활성화되었습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="64"/>
        <location filename="../multiinternet/multi_internet_controller.cpp" line="87"/>
        <source>Multi Internet</source>
        <translation>멀티 인터넷</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="93"/>
        <source>Networks refreshed</source>
        <translation>네트워크 새로 고침 완료</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="94"/>
        <source>All available networks for Multi Internet have been listed.</source>
        <translation>멀티 인터넷에 사용할 수 있는 모든 네트워크를 불러왔습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="126"/>
        <source>Use more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>여러 연결을 동시에 사용해 앱을 최적화하고 세션 중 끊김을 방지합니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="162"/>
        <source>Turn off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="229"/>
        <source>Refresh networks</source>
        <translation>네트워크 새로 고침</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="250"/>
        <source>See if any new networks are available.</source>
        <translation>새로 사용할 수 있는 네트워크가 있는지 확인합니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="301"/>
        <source>Advanced settings</source>
        <translation>고급 설정</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="375"/>
        <source>This feature is blocked on your system</source>
        <translation>이 기능이 시스템에서 차단되었습니다</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="376"/>
        <source>Quorvel couldn&apos;t access the system resources needed to run it.</source>
        <translation>Quorvel이 이 기능 실행에 필요한 시스템 리소스에 접근할 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="377"/>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>원인이 궁금하신가요? &lt;a href=&apos;#&apos;&gt;가능한 해결 방법 보기&lt;/a&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="396"/>
        <source>Network priorities changed</source>
        <translation>네트워크 우선순위가 변경되었습니다</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="397"/>
        <source>Your internet will briefly disconnect for the changes to take effect.</source>
        <translation>변경 사항을 적용하기 위해 인터넷 연결이 잠시 끊깁니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="398"/>
        <source>If you choose not to apply now, the settings will take effect the next time you restart your PC.</source>
        <translation>지금 적용하지 않으면 다음에 PC를 다시 시작할 때 설정이 적용됩니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="399"/>
        <source>Do you want to continue?</source>
        <translation>계속하시겠습니까?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="400"/>
        <source>I’ll do it later</source>
        <translation>나중에 하기</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternet.qml" line="401"/>
        <source>Yes, restart connections</source>
        <translation>예, 연결 다시 시작</translation>
    </message>
</context>
<context>
    <name>MultiInternetErrorModal</name>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="56"/>
        <source>Why is this feature unavailable?</source>
        <translation>이 기능을 사용할 수 없는 이유는?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="103"/>
        <source>Something on your system is preventing Quorvel from running it.</source>
        <translation>시스템의 무언가가 Quorvel의 이 기능 실행을 막고 있습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="111"/>
        <source>Possible causes:</source>
        <translation>가능한 원인:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="135"/>
        <source>What you can try:</source>
        <translation>시도해 볼 방법:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="118"/>
        <source>Quorvel lacks the network rights to change the routes</source>
        <translation>Quorvel에 경로를 바꿀 네트워크 권한이 없습니다</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="119"/>
        <source>A connection went away or changed while it was being set up</source>
        <translation>설정 중에 연결이 사라지거나 바뀌었습니다</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="120"/>
        <source>Another program, such as NetworkManager, changed the routes back</source>
        <translation>NetworkManager 같은 다른 프로그램이 경로를 되돌렸습니다</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="142"/>
        <source>Check that your user is in the group “quorvel”, log in again and try again</source>
        <translation>사용자가 “quorvel” 그룹에 속해 있는지 확인하고 다시 로그인한 후 다시 시도</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="143"/>
        <source>Restart your PC and try again</source>
        <translation>PC를 다시 시작한 후 다시 시도</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="144"/>
        <source>Uninstall and do a clean Quorvel installation</source>
        <translation>Quorvel을 제거한 후 새로 설치</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="156"/>
        <source>If the error persists, please</source>
        <translation>오류가 계속되면</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/MultiInternetErrorModal.qml" line="164"/>
        <source>contact our support</source>
        <translation>고객 지원에 문의해 주세요</translation>
    </message>
</context>
<context>
    <name>Navbar</name>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Navbar.qml" line="111"/>
        <source>Quorvel ON</source>
        <translation>Quorvel 켜짐</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Navbar.qml" line="111"/>
        <source>Quorvel OFF</source>
        <translation>Quorvel 꺼짐</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Navbar.qml" line="150"/>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Navbar.qml" line="315"/>
        <source>No results</source>
        <translation>검색 결과 없음</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Navbar.qml" line="329"/>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>&quot;%1&quot;을(를) 찾을 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Navbar.qml" line="344"/>
        <source>Didn&apos;t find what you were looking for?</source>
        <translation>찾으시는 항목이 없나요?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Navbar.qml" line="369"/>
        <source>Request application</source>
        <translation>앱 요청</translation>
    </message>
</context>
<context>
    <name>NetworkInterfaceRow</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/NetworkInterfaceRow.qml" line="41"/>
        <source>Multi internet inactive</source>
        <translation>멀티 인터넷 비활성</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/NetworkInterfaceRow.qml" line="42"/>
        <source>Multi internet enabled</source>
        <translation>멀티 인터넷 활성화됨</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/NetworkInterfaceRow.qml" line="44"/>
        <source>Needs attention. Only one interface with active service; Multi Internet is currently inactive. You need 2+ interfaces.</source>
        <translation>확인이 필요합니다. 서비스가 활성화된 인터페이스가 하나뿐이라 멀티 인터넷이 현재 비활성 상태입니다. 인터페이스가 2개 이상 필요합니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/NetworkInterfaceRow.qml" line="45"/>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>여러 연결을 동시에 사용해 앱을 최적화하고 세션이 끊기지 않도록 합니다.</translation>
    </message>
</context>
<context>
    <name>News</name>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/News.qml" line="99"/>
        <source>Stay in</source>
        <translation>최신 소식</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/News.qml" line="122"/>
        <source>View all posts</source>
        <translation>모든 게시물 보기</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/News.qml" line="298"/>
        <source>Check it out!</source>
        <translation>확인하기!</translation>
    </message>
</context>
<context>
    <name>NotificationsComponent</name>
    <message>
        <location filename="../qml/quorvel/content/components/NotificationsComponent/NotificationsComponent.qml" line="155"/>
        <source>Loading...</source>
        <translation>불러오는 중...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/NotificationsComponent/NotificationsComponent.qml" line="235"/>
        <source>There is a new message for you</source>
        <translation>새 메시지가 있습니다</translation>
    </message>
    <message numerus="yes">
        <location filename="../qml/quorvel/content/components/NotificationsComponent/NotificationsComponent.qml" line="236"/>
        <source>%n new message(s)</source>
        <translation>
            <numerusform>새 메시지 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OneConnectionWarning</name>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/OneConnectionWarning.qml" line="38"/>
        <source>Warning:</source>
        <translation>경고:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/OneConnectionWarning.qml" line="47"/>
        <source>Multi Internet is currently inactive, </source>
        <translation>멀티 인터넷이 현재 비활성 상태입니다. </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/MultiInternet/OneConnectionWarning.qml" line="48"/>
        <source>you need to have at least two network interfaces selected and with an active service.</source>
        <translation>서비스가 활성화된 네트워크 인터페이스를 2개 이상 선택해야 합니다.</translation>
    </message>
</context>
<context>
    <name>OptimizeButtonComponent</name>
    <message>
        <location filename="../qml/quorvel/content/components/OptimizeButtonComponent/OptimizeButtonComponent.qml" line="130"/>
        <source>Ready to optimize?</source>
        <translation>최적화할 준비가 되셨나요?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/OptimizeButtonComponent/OptimizeButtonComponent.qml" line="138"/>
        <source>Add a game or app and ensure the best connection route.</source>
        <translation>게임이나 앱을 추가하고 최적의 연결 경로를 확보하세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/OptimizeButtonComponent/OptimizeButtonComponent.qml" line="174"/>
        <source>Add</source>
        <translation>추가</translation>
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
        <translation>이전</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/PaginationComponent/PaginationComponent.qml" line="194"/>
        <source>Next</source>
        <translation>다음</translation>
    </message>
</context>
<context>
    <name>PasswordExpiredLoader</name>
    <message>
        <location filename="../qml/quorvel/content/dialogs/PasswordExpiredLoader.qml" line="32"/>
        <source>Your password has expired</source>
        <translation>비밀번호가 만료되었습니다</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/PasswordExpiredLoader.qml" line="33"/>
        <source>For security reasons we need you to reset your password.</source>
        <translation>보안을 위해 비밀번호를 재설정해야 합니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/PasswordExpiredLoader.qml" line="35"/>
        <source>You will now be disconnected, your connections will be interrupted.
Login again with your new password to continue using.</source>
        <translation>이제 로그아웃되며 연결이 중단됩니다.
계속 사용하려면 새 비밀번호로 다시 로그인하세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/PasswordExpiredLoader.qml" line="36"/>
        <source>Reset password</source>
        <translation>비밀번호 재설정</translation>
    </message>
</context>
<context>
    <name>PerformanceBoost</name>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/PerformanceBoost.qml" line="16"/>
        <source>PC boost</source>
        <translation>PC 부스트</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/PerformanceBoost.qml" line="46"/>
        <source>System tweaks</source>
        <translation>시스템 튜닝</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/PerformanceBoost.qml" line="46"/>
        <source>RAM cleaner</source>
        <translation>RAM 클리너</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/PerformanceBoost.qml" line="46"/>
        <source>DNS optimizer</source>
        <translation>DNS 최적화</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/PerformanceBoost.qml" line="99"/>
        <source>New</source>
        <translation>신규</translation>
    </message>
</context>
<context>
    <name>PerformanceBoostButtonsRow</name>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/PerformanceBoostButtonsRow.qml" line="19"/>
        <source>System performance enhancements</source>
        <translation>시스템 성능 향상</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/PerformanceBoostButtonsRow.qml" line="55"/>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/PerformanceBoostButtonsRow.qml" line="63"/>
        <source>High performance</source>
        <translation>고성능</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/PerformanceBoostButtonsRow.qml" line="72"/>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
</context>
<context>
    <name>PingChart</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/PingChart.qml" line="19"/>
        <source>Actual ping</source>
        <translation>실제 핑</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/PingChart.qml" line="22"/>
        <source>Average ping</source>
        <translation>평균 핑</translation>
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
        <translation>실제 핑</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/RttChart/PingDetailsRttChart.qml" line="123"/>
        <source>Latency (ms)</source>
        <translation>지연 시간 (ms)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/RttChart/PingDetailsRttChart.qml" line="137"/>
        <source>Packet loss</source>
        <translation>패킷 손실</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/RttChart/PingDetailsRttChart.qml" line="176"/>
        <source>Multi internet inactive</source>
        <translation>멀티 인터넷 비활성</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/RttChart/PingDetailsRttChart.qml" line="177"/>
        <source>Multi internet enabled</source>
        <translation>멀티 인터넷 활성화됨</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/RttChart/PingDetailsRttChart.qml" line="179"/>
        <source>Needs attention. Only one interface with active service; Multi Internet is currently inactive. You need 2+ interfaces.</source>
        <translation>확인이 필요합니다. 서비스가 활성화된 인터페이스가 하나뿐이라 멀티 인터넷이 현재 비활성 상태입니다. 인터페이스가 2개 이상 필요합니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/RttChart/PingDetailsRttChart.qml" line="180"/>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>여러 연결을 동시에 사용해 앱을 최적화하고 세션이 끊기지 않도록 합니다.</translation>
    </message>
</context>
<context>
    <name>PingGameModal</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingGameModal.qml" line="169"/>
        <source>Region ping test failed</source>
        <translation>지역 핑 테스트 실패</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingGameModal.qml" line="170"/>
        <source>Region ping test completed</source>
        <translation>지역 핑 테스트 완료</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingGameModal.qml" line="171"/>
        <source>Searching ping for selected game regions</source>
        <translation>선택한 게임 지역의 핑 측정 중</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingGameModal.qml" line="182"/>
        <source>It could be a network issue or a temporary error.</source>
        <translation>네트워크 문제 또는 일시적인 오류일 수 있습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingGameModal.qml" line="183"/>
        <source>View region ping results.</source>
        <translation>지역별 핑 결과를 확인하세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingGameModal.qml" line="184"/>
        <source>This will only take a few seconds...</source>
        <translation>몇 초면 완료됩니다...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingGameModal.qml" line="229"/>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingGameModal.qml" line="229"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingGameModal.qml" line="263"/>
        <source>View results</source>
        <translation>결과 보기</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingGameModal.qml" line="295"/>
        <source>Retry ping test</source>
        <translation>핑 테스트 다시 시도</translation>
    </message>
</context>
<context>
    <name>PingMonitoring</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="127"/>
        <source>Check the game&apos;s ping</source>
        <translation>게임 핑 확인</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="151"/>
        <source>See the ping for multiple game servers based on the region you select.</source>
        <translation>선택한 지역을 기준으로 여러 게임 서버의 핑을 확인하세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="177"/>
        <source>Choose a game to ping</source>
        <translation>핑을 측정할 게임 선택</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="226"/>
        <source>Last result</source>
        <translation>최근 결과</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="302"/>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="401"/>
        <source>Best servers</source>
        <translation>핑 낮은 순</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="404"/>
        <source>Worst servers</source>
        <translation>핑 높은 순</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="407"/>
        <source>Server region (A-Z)</source>
        <translation>서버 지역 (A-Z)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="410"/>
        <source>Server region (Z-A)</source>
        <translation>서버 지역 (Z-A)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="481"/>
        <source>Servers</source>
        <translation>서버</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="481"/>
        <source>Higher ping</source>
        <translation>최고 핑</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="481"/>
        <source>Lower ping</source>
        <translation>최저 핑</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="481"/>
        <source>Average ping</source>
        <translation>평균 핑</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="538"/>
        <source>No ping checked yet</source>
        <translation>아직 핑 확인 기록 없음</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="539"/>
        <source>Verify the game&apos;s latency without Quorvel. Data will appear here.</source>
        <translation>Quorvel 없이 게임의 지연 시간을 확인하세요. 데이터가 여기에 표시됩니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml" line="540"/>
        <source>Want to test performance? &lt;a href=&quot;#&quot;&gt;Choose a game to ping&lt;/a&gt;</source>
        <translation>성능을 테스트하고 싶으신가요? &lt;a href=&quot;#&quot;&gt;핑을 측정할 게임 선택&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>PopOverCSAT</name>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/PopOverCSAT.qml" line="133"/>
        <source>Rate your connection</source>
        <translation>연결 평가하기</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/PopOverCSAT.qml" line="258"/>
        <source>Bad</source>
        <translation>나쁨</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/PopOverCSAT.qml" line="264"/>
        <source>Regular</source>
        <translation>보통</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/PopOverCSAT.qml" line="270"/>
        <source>Great</source>
        <translation>훌륭함</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/PopOverCSAT.qml" line="392"/>
        <source>Help us understand your choice! Tell us your reasons. Your feedback is important!</source>
        <translation>선택한 이유를 알려 주세요! 여러분의 의견은 소중합니다!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/PopOverCSAT.qml" line="476"/>
        <source>Remove comment</source>
        <translation>의견 삭제</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/PopOverCSAT.qml" line="476"/>
        <source>Add comment</source>
        <translation>의견 추가</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/PopOverCSAT.qml" line="518"/>
        <source>Don&apos;t show again</source>
        <translation>다시 표시 안 함</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/PopOverCSAT.qml" line="556"/>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/PopOverCSAT.qml" line="595"/>
        <source>Submit</source>
        <translation>제출</translation>
    </message>
</context>
<context>
    <name>PrioritySelector</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/PrioritySelector.qml" line="48"/>
        <source>Primary</source>
        <translation>우선</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/PrioritySelector.qml" line="54"/>
        <source>Secondary</source>
        <translation>보조</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/PrioritySelector.qml" line="60"/>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/PrioritySelector.qml" line="66"/>
        <source>Blocked</source>
        <translation>차단</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/PrioritySelector.qml" line="202"/>
        <source>Set your bandwidth first</source>
        <translation>먼저 대역폭을 설정하세요</translation>
    </message>
</context>
<context>
    <name>ProcessListCard</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListCard.qml" line="60"/>
        <source>No apps with changed priorities yet</source>
        <translation>우선순위를 변경한 앱이 아직 없습니다</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListCard.qml" line="61"/>
        <source>When you change an app’s priority, the setting remains until the app is removed or set back to default.</source>
        <translation>앱의 우선순위를 변경하면 앱이 제거되거나 기본값으로 되돌릴 때까지 설정이 유지됩니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListCard.qml" line="83"/>
        <source>No results found</source>
        <translation>검색 결과 없음</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListCard.qml" line="84"/>
        <source>We couldn’t find any process matching your search.</source>
        <translation>검색과 일치하는 프로세스를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListCard.qml" line="85"/>
        <source>Try adjusting your search or check if the process is currently running.</source>
        <translation>검색어를 바꾸거나 프로세스가 실행 중인지 확인하세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListCard.qml" line="144"/>
        <source>Apps optimized by Quorvel will appear here</source>
        <translation>Quorvel이 최적화한 앱이 여기에 표시됩니다</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListCard.qml" line="202"/>
        <source>Other apps</source>
        <translation>기타 앱</translation>
    </message>
</context>
<context>
    <name>ProcessListToolbar</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListToolbar.qml" line="32"/>
        <source>Running processes</source>
        <translation>실행 중인 프로세스</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListToolbar.qml" line="39"/>
        <source>My priorities (%1 blocked %2)</source>
        <translation>내 우선순위 (차단: %1 %2)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListToolbar.qml" line="40"/>
        <source>My priorities</source>
        <translation>내 우선순위</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListToolbar.qml" line="51"/>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListToolbar.qml" line="181"/>
        <source>Priority (Default)</source>
        <translation>우선순위 (기본)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListToolbar.qml" line="182"/>
        <source>Application (A-Z)</source>
        <translation>앱 (A-Z)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListToolbar.qml" line="183"/>
        <source>Application (Z-A)</source>
        <translation>앱 (Z-A)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListToolbar.qml" line="184"/>
        <source>Download (High - Low)</source>
        <translation>다운로드 (높은 순)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListToolbar.qml" line="185"/>
        <source>Download (Low - High)</source>
        <translation>다운로드 (낮은 순)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListToolbar.qml" line="186"/>
        <source>Upload (High - Low)</source>
        <translation>업로드 (높은 순)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessListToolbar.qml" line="187"/>
        <source>Upload (Low - High)</source>
        <translation>업로드 (낮은 순)</translation>
    </message>
</context>
<context>
    <name>ProcessRow</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessRow.qml" line="99"/>
        <source>Optimized</source>
        <translation>최적화됨</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/ProcessRow.qml" line="266"/>
        <source>Inactive</source>
        <translation>비활성</translation>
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
        <translation>프로필</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="47"/>
        <source>More Details</source>
        <translation>자세히 보기</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="102"/>
        <source>Log Out</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="155"/>
        <source>My data</source>
        <translation>내 정보</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="187"/>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="235"/>
        <source>Internet Provider</source>
        <translation>인터넷 제공업체</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="274"/>
        <source>Country</source>
        <translation>국가</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="320"/>
        <source>My affiliate link</source>
        <translation>내 제휴 링크</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="347"/>
        <source>Activate</source>
        <translation>활성화</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="394"/>
        <source>Link copied to clipboard</source>
        <translation>링크가 클립보드에 복사되었습니다</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="455"/>
        <source>Log out</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="456"/>
        <source> Are you sure you want to log out? </source>
        <translation> 로그아웃하시겠습니까? </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="457"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Profile/Profile.qml" line="458"/>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>ProtectedCredentialStore</name>
    <message>
        <location filename="../login/protected_credential_store.cpp" line="72"/>
        <source>It was saved by another user or has been altered.</source>
        <translation>다른 사용자가 저장했거나 변조되었습니다.</translation>
    </message>
    <message>
        <location filename="../login/protected_credential_store.cpp" line="77"/>
        <location filename="../login/protected_credential_store.cpp" line="89"/>
        <source>Saved password</source>
        <translation>저장된 비밀번호</translation>
    </message>
    <message>
        <location filename="../login/protected_credential_store.cpp" line="78"/>
        <source>The saved password cannot be read. Please log in again. %1</source>
        <translation>저장된 비밀번호를 읽을 수 없습니다. 다시 로그인하세요. %1</translation>
    </message>
    <message>
        <location filename="../login/protected_credential_store.cpp" line="90"/>
        <source>The password cannot be saved: %1</source>
        <translation>비밀번호를 저장할 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>PwdChangeRect</name>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="84"/>
        <source>Reset your password</source>
        <translation>비밀번호 재설정</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="94"/>
        <source>The password you received is temporary. We ask that you reset it now.</source>
        <translation>받으신 비밀번호는 임시 비밀번호입니다. 지금 재설정해 주세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="105"/>
        <source>New password</source>
        <translation>새 비밀번호</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="112"/>
        <source>Confirm new password</source>
        <translation>새 비밀번호 확인</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="132"/>
        <source>Your password must include:</source>
        <translation>비밀번호 조건:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="143"/>
        <source>At least 8 characters</source>
        <translation>8자 이상</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="150"/>
        <source>At least a number</source>
        <translation>숫자 1개 이상</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="155"/>
        <source>At least a symbol</source>
        <translation>기호 1개 이상</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="160"/>
        <source>At least a lowercase letter</source>
        <translation>영문 소문자 1개 이상</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="165"/>
        <source>At least an uppercase letter</source>
        <translation>영문 대문자 1개 이상</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="204"/>
        <source>&lt;b&gt;Oops, something went wrong!&lt;/b&gt; Please try again, and if the issue persists, contact support.</source>
        <translation>&lt;b&gt;죄송합니다. 문제가 발생했습니다!&lt;/b&gt; 다시 시도하고, 문제가 계속되면 고객 지원에 문의해 주세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Login/PwdChangeRect.qml" line="310"/>
        <source>Confirm and Login</source>
        <translation>확인 후 로그인</translation>
    </message>
</context>
<context>
    <name>QuorvelToolTip</name>
    <message>
        <location filename="../qml/quorvel/content/components/ToolTip/QuorvelToolTip.qml" line="66"/>
        <source>New</source>
        <translation>신규</translation>
    </message>
</context>
<context>
    <name>Quorvel_ConfigLine</name>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/Quorvel_ConfigLine.qml" line="123"/>
        <source>Beta</source>
        <translation>베타</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GeneralSettings/Quorvel_ConfigLine.qml" line="138"/>
        <source>Recommended</source>
        <translation>추천</translation>
    </message>
</context>
<context>
    <name>Quorvel_Page</name>
    <message>
        <location filename="../qml/quorvel/content/components/Quorvel_Page.qml" line="191"/>
        <source>New</source>
        <translation>신규</translation>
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
        <translation>사용 중</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/RAMInfoCard.qml" line="149"/>
        <source>Available</source>
        <translation>사용 가능</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/HomePage/RAMInfoCard.qml" line="157"/>
        <source>Total</source>
        <translation>전체</translation>
    </message>
</context>
<context>
    <name>RamCleanerErrorModal</name>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerErrorModal.qml" line="52"/>
        <source>Why is this feature unavailable?</source>
        <translation>이 기능을 사용할 수 없는 이유는?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerErrorModal.qml" line="106"/>
        <source>The RAM cleaner is not offered on this system</source>
        <translation>이 시스템에서는 RAM 클리너가 제공되지 않습니다</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerErrorModal.qml" line="107"/>
        <source>Something on your system is preventing Quorvel from running it.</source>
        <translation>시스템의 무언가가 Quorvel의 이 기능 실행을 막고 있습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerErrorModal.qml" line="115"/>
        <source>Possible causes:</source>
        <translation>가능한 원인:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerErrorModal.qml" line="120"/>
        <source>Quorvel does not hold the %1 capability, which the RAM cleaner&apos;s check asks for</source>
        <translation>Quorvel에는 RAM 클리너 검사에 필요한 %1 권한이 없습니다</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerErrorModal.qml" line="136"/>
        <source>Nothing needs to change: Quorvel runs without any capability, so the RAM cleaner is not offered on this system, and Linux manages the memory of your programs itself</source>
        <translation>바꿀 것은 없습니다. Quorvel은 어떤 권한도 없이 실행되므로 이 시스템에서는 RAM 클리너가 제공되지 않으며, Linux가 프로그램의 메모리를 직접 관리합니다</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerErrorModal.qml" line="122"/>
        <source>The kernel refuses process_madvise: it is older than 5.10, or a security policy (SELinux, AppArmor, seccomp) blocks the call</source>
        <translation>커널이 process_madvise를 거부합니다: 커널 버전이 5.10보다 낮거나 보안 정책(SELinux, AppArmor, seccomp)이 호출을 차단합니다</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerErrorModal.qml" line="131"/>
        <source>What you can try:</source>
        <translation>시도해 볼 방법:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerErrorModal.qml" line="137"/>
        <source>Use a kernel of version 5.10 or later</source>
        <translation>5.10 이상 버전의 커널을 사용하세요</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerErrorModal.qml" line="138"/>
        <source>Look in the system log for a denied process_madvise and allow it in your security policy</source>
        <translation>시스템 로그에서 거부된 process_madvise를 찾아 보안 정책에서 허용하세요</translation>
    </message>
</context>
<context>
    <name>RamCleanerTab</name>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="93"/>
        <source>The RAM cleaner is not offered on this system</source>
        <translation>이 시스템에서는 RAM 클리너가 제공되지 않습니다</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="94"/>
        <source>This feature is blocked on your system</source>
        <translation>이 기능이 시스템에서 차단되었습니다</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="96"/>
        <source>Quorvel runs without any capability, and Linux manages the memory of your programs itself: nothing needs to change.</source>
        <translation>Quorvel은 어떤 권한(capability)도 없이 실행되며, Linux가 프로그램의 메모리를 직접 관리합니다. 바꿀 것은 없습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="97"/>
        <source>Quorvel couldn&apos;t access the system resources needed to run it.</source>
        <translation>Quorvel이 이 기능 실행에 필요한 시스템 리소스에 접근할 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="99"/>
        <source>Want to know why? &lt;a href=&apos;#&apos;&gt;See the details&lt;/a&gt;</source>
        <translation>이유가 궁금하신가요? &lt;a href=&apos;#&apos;&gt;자세히 보기&lt;/a&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="100"/>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>원인이 궁금하신가요? &lt;a href=&apos;#&apos;&gt;가능한 해결 방법 보기&lt;/a&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="144"/>
        <source>Allow list</source>
        <translation>허용 목록</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="158"/>
        <source>Don&apos;t clean these apps</source>
        <translation>이 앱은 정리하지 않음</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="194"/>
        <source>Add App</source>
        <translation>앱 추가</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="223"/>
        <source>No exceptions added</source>
        <translation>추가된 예외 없음</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="224"/>
        <source>Keep your essential apps untouched</source>
        <translation>필수 앱은 정리하지 않고 그대로 유지합니다</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="225"/>
        <source>Prefer not to clean a specific app? &lt;a href=&apos;#&apos;&gt;Add app&lt;/a&gt;</source>
        <translation>정리하고 싶지 않은 앱이 있나요? &lt;a href=&apos;#&apos;&gt;앱 추가&lt;/a&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="244"/>
        <source>Application</source>
        <translation>앱</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="248"/>
        <source>Local</source>
        <translation>위치</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="339"/>
        <source>Allow list updated!</source>
        <translation>허용 목록이 업데이트되었습니다!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamCleanerTab.qml" line="340"/>
        <source>%1 was removed.</source>
        <translation>%1이(가) 제거되었습니다.</translation>
    </message>
</context>
<context>
    <name>RamStatusCard</name>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamStatusCard.qml" line="33"/>
        <source>RAM cleaner</source>
        <translation>RAM 클리너</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamStatusCard.qml" line="57"/>
        <source>Boost system performance by clearing unnecessary memory.&lt;br&gt;Useful after extended use or when multiple apps are running.</source>
        <translation>불필요한 메모리를 정리해 시스템 성능을 높입니다.&lt;br&gt;장시간 사용했거나 여러 앱을 실행 중일 때 유용합니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamStatusCard.qml" line="85"/>
        <source>Needs cleaning</source>
        <translation>정리 필요</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamStatusCard.qml" line="121"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamStatusCard.qml" line="178"/>
        <source>Clean</source>
        <translation>정리</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamStatusCard.qml" line="278"/>
        <source>Used</source>
        <translation>사용됨</translation>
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
        <translation>여유</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamStatusCard.qml" line="304"/>
        <source>%1 GB total</source>
        <translation>전체 %1 GB</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamStatusCard.qml" line="314"/>
        <source>Memory cleaned successfully</source>
        <translation>메모리 정리 완료</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/RamStatusCard.qml" line="315"/>
        <source>%1 GB of RAM is now free.</source>
        <translation>RAM %1 GB가 확보되었습니다.</translation>
    </message>
</context>
<context>
    <name>RealTimeMonitoringTab</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="42"/>
        <source>Server Monitoring</source>
        <translation>서버 모니터링</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="89"/>
        <source>Follow the ping variation of your connection in real time.</source>
        <translation>연결의 핑 변화를 실시간으로 확인하세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="94"/>
        <source>IP address </source>
        <translation>IP 주소 </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="160"/>
        <source>View logs</source>
        <translation>로그 보기</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="182"/>
        <source>All metrics</source>
        <translation>모든 지표</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="185"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="257"/>
        <source>Jitter</source>
        <translation>지터</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="188"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="268"/>
        <source>Latency</source>
        <translation>지연 시간</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="191"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="279"/>
        <source>Packet loss</source>
        <translation>패킷 손실</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="208"/>
        <source>1 min</source>
        <translation>1분</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="211"/>
        <source>5 min</source>
        <translation>5분</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="214"/>
        <source>15 min</source>
        <translation>15분</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="217"/>
        <source>30 min</source>
        <translation>30분</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="339"/>
        <source>ms | seconds</source>
        <translation>ms | 초</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="368"/>
        <source>Monitoring disabled</source>
        <translation>모니터링 꺼짐</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="369"/>
        <source>Measure your connection without Quorvel. Data will appear.</source>
        <translation>Quorvel 없이 연결을 측정하세요. 데이터가 여기에 표시됩니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml" line="370"/>
        <source>View servers ping tracking? &lt;a href=&quot;#&quot;&gt; Enable&lt;/a&gt;</source>
        <translation>서버 핑 추적을 보시겠습니까? &lt;a href=&quot;#&quot;&gt; 활성화&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>RegionRemovedLoader</name>
    <message>
        <location filename="../qml/quorvel/content/dialogs/RegionRemovedLoader.qml" line="30"/>
        <source>Your connection to %1 has been paused — select another server</source>
        <translation>%1 연결이 일시 중지되었습니다 — 다른 서버를 선택하세요</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/dialogs/RegionRemovedLoader.qml" line="31"/>
        <source>The server &apos;%1&apos; is currently unavailable. Change the server to keep your connection optimized.</source>
        <translation>&apos;%1&apos; 서버를 현재 사용할 수 없습니다. 연결 최적화를 유지하려면 서버를 변경하세요.</translation>
    </message>
</context>
<context>
    <name>RegionSelection</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="28"/>
        <source>World</source>
        <translation>전 세계</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="29"/>
        <source>Africa</source>
        <translation>아프리카</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="30"/>
        <source>Asia</source>
        <translation>아시아</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="31"/>
        <source>North America</source>
        <translation>북미</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="32"/>
        <source>South America</source>
        <translation>남미</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="33"/>
        <source>Europe</source>
        <translation>유럽</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="34"/>
        <source>Oceania</source>
        <translation>오세아니아</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="45"/>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="131"/>
        <source>Automatic server selection</source>
        <translation>자동 서버 선택</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="46"/>
        <source>Quorvel dynamically selects the most efficient routes for your connection, optimizing it based on the game region, either globally or continentally.</source>
        <translation>Quorvel이 게임 지역에 따라 전 세계 또는 대륙 단위로 가장 효율적인 경로를 동적으로 선택해 연결을 최적화합니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="47"/>
        <source>For reduced latency and improved stability without needing to know the game server location.</source>
        <translation>게임 서버 위치를 몰라도 지연 시간을 줄이고 안정성을 높일 수 있습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="50"/>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="134"/>
        <source>Manual server selection</source>
        <translation>수동 서버 선택</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="51"/>
        <source>You select the Quorvel server closest to the game server to optimize your connection and potentially reduce latency.</source>
        <translation>게임 서버와 가장 가까운 Quorvel 서버를 직접 선택해 연결을 최적화하고 지연 시간을 줄일 수 있습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="52"/>
        <source>For reduced latency and improved stability, or to force a specific region by selecting a nearby server.</source>
        <translation>지연 시간을 줄이고 안정성을 높이거나, 가까운 서버를 선택해 특정 지역을 강제로 지정할 때 사용합니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="55"/>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="137"/>
        <source>Community server selection</source>
        <translation>커뮤니티 서버 선택</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="56"/>
        <source>Quorvel dynamically selects the most efficient routes for your connection, optimizing it based on the Community server region.</source>
        <translation>Quorvel이 커뮤니티 서버 지역에 따라 가장 효율적인 경로를 동적으로 선택해 연결을 최적화합니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="57"/>
        <source>For reduced latency and improved stability when connecting to a Community server.</source>
        <translation>커뮤니티 서버에 접속할 때 지연 시간을 줄이고 안정성을 높입니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="64"/>
        <source>Select a route for %1</source>
        <translation>%1 경로 선택</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="73"/>
        <source>When to use it?</source>
        <translation>언제 사용하나요?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="132"/>
        <source>Choose the region you&apos;re going to play, and we will find our closest server.</source>
        <translation>플레이할 지역을 선택하면 가장 가까운 서버를 찾아 드립니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="135"/>
        <source>Select one of our servers close to the server you&apos;re going to play.</source>
        <translation>플레이할 서버와 가까운 Quorvel 서버를 선택하세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="138"/>
        <source>Select one of those listed community servers that you want to connect.</source>
        <translation>목록에서 접속할 커뮤니티 서버를 선택하세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="283"/>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="520"/>
        <source>What&apos;s the difference?</source>
        <translation>차이점이 무엇인가요?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="398"/>
        <source>Global</source>
        <translation>글로벌</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="398"/>
        <source>Continental</source>
        <translation>대륙별</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="448"/>
        <source>Attention.</source>
        <translation>주의.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="449"/>
        <source>To guarantee stability and reduce latency when manually selecting, you must choose the Quorvel server closest to the game server, otherwise the service may lose efficiency.</source>
        <translation>수동으로 선택할 때 안정성을 보장하고 지연 시간을 줄이려면 게임 서버와 가장 가까운 Quorvel 서버를 선택해야 합니다. 그렇지 않으면 서비스 효율이 떨어질 수 있습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="533"/>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="544"/>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="556"/>
        <source>Community</source>
        <translation>커뮤니티</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RegionSelection.qml" line="568"/>
        <source>Find out more </source>
        <translation>자세히 알아보기 </translation>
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
        <translation>새 게임/앱 요청</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="290"/>
        <source>Official</source>
        <translation>공식</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="298"/>
        <source>Private server</source>
        <translation>사설 서버</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="330"/>
        <source>Insert info</source>
        <translation>정보 입력</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="348"/>
        <source>Official name *</source>
        <translation>공식 이름 *</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="349"/>
        <source>Please enter a valid official name</source>
        <translation>올바른 공식 이름을 입력하세요</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="359"/>
        <source>Private server name *</source>
        <translation>사설 서버 이름 *</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="360"/>
        <source>Please enter a valid server name</source>
        <translation>올바른 서버 이름을 입력하세요</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="371"/>
        <source>Private server website *</source>
        <translation>사설 서버 웹사이트 *</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="372"/>
        <source>Official website *</source>
        <translation>공식 웹사이트 *</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="373"/>
        <source>Please enter the complete URL, including http:// or https://</source>
        <translation>http:// 또는 https://를 포함한 전체 URL을 입력하세요</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="411"/>
        <source>Regional block</source>
        <translation>지역 제한</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="444"/>
        <source> Can’t access the game because of your location? That’s a regional block.&lt;br&gt;Check this if access is restricted by region.&lt;br&gt;You can add more info below (e.g. Japan only)</source>
        <translation> 위치 때문에 게임에 접속할 수 없나요? 이것이 지역 제한입니다.&lt;br&gt;지역에 따라 접속이 제한된다면 이 항목을 선택하세요.&lt;br&gt;아래에 추가 정보를 입력할 수 있습니다(예: 일본 전용)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="456"/>
        <source>Enter additional info (Optional)</source>
        <translation>추가 정보 입력 (선택 사항)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="487"/>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="513"/>
        <source>Pick a running process</source>
        <translation>실행 중인 프로세스 선택</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="487"/>
        <source>Help us identify the game/app</source>
        <translation>게임/앱 확인에 도움을 주세요</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="497"/>
        <source>Keep the game/app open so that it appears in the selection list.</source>
        <translation>선택 목록에 표시되도록 게임/앱을 실행해 두세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="506"/>
        <source>I don&apos;t have it installed on my device</source>
        <translation>기기에 설치되어 있지 않습니다</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="583"/>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="652"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="738"/>
        <source>Processing request</source>
        <translation>요청 처리 중</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="751"/>
        <source>Request</source>
        <translation>요청</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="768"/>
        <source>Pick a running process to continue.</source>
        <translation>계속하려면 실행 중인 프로세스를 선택하세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/RequestGamePopup.qml" line="768"/>
        <source>Fill in all required fields to continue</source>
        <translation>계속하려면 필수 항목을 모두 입력하세요</translation>
    </message>
</context>
<context>
    <name>ResultsPage</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="54"/>
        <source>DNS Resolution</source>
        <translation>DNS 조회</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="60"/>
        <source>Protocol Latency</source>
        <translation>프로토콜 지연 시간</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="66"/>
        <source>Connection Performance</source>
        <translation>연결 성능</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="72"/>
        <source>Data Routing</source>
        <translation>데이터 라우팅</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="247"/>
        <source>Network analyzer</source>
        <translation>네트워크 분석기</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="254"/>
        <source>Connection diagnostic</source>
        <translation>연결 진단</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="305"/>
        <source>Scanner failed: %1</source>
        <translation>스캔 실패: %1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="306"/>
        <source>Scanner failed!</source>
        <translation>스캔 실패!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="327"/>
        <source>Completed before it: %1</source>
        <translation>그 전에 완료된 항목: %1</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="328"/>
        <source>No test completed before it.</source>
        <translation>그 전에 완료된 테스트가 없습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="377"/>
        <source>Last result</source>
        <translation>최근 결과</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="377"/>
        <source>Result from history</source>
        <translation>기록의 결과</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="408"/>
        <source>Internet Provider</source>
        <translation>인터넷 제공업체</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="417"/>
        <source>IP address</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="426"/>
        <source>User location</source>
        <translation>사용자 위치</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="478"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="479"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="510"/>
        <source>Activity</source>
        <translation>활동</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="480"/>
        <source>Shows how your connection performs across various activities even during heavy network usage.</source>
        <translation>네트워크 사용량이 많을 때도 다양한 활동에서 연결이 어떤 성능을 내는지 보여 줍니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="481"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="611"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="695"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1326"/>
        <source>Performance</source>
        <translation>성능</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="482"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="696"/>
        <source>Metrics:</source>
        <translation>지표:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="483"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="515"/>
        <source>Web browsing</source>
        <translation>웹 브라우징</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="484"/>
        <source>Download: &gt; 2 Mb/s | Upload: &gt; 100 Kb/s | Latency: &amp;lt; 500 ms</source>
        <translation>다운로드: &gt; 2 Mb/s | 업로드: &gt; 100 Kb/s | 지연 시간: &amp;lt; 500 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="485"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="515"/>
        <source>Audio calls</source>
        <translation>음성 통화</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="486"/>
        <source>Download: &gt; 100 Kb/s | Upload: &gt; 100 Kb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>다운로드: &gt; 100 Kb/s | 업로드: &gt; 100 Kb/s | 지연 시간(95번째 백분위수): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="487"/>
        <source>4K video streaming</source>
        <translation>4K 동영상 스트리밍</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="488"/>
        <source>Download: &gt; 25 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>다운로드: &gt; 25 Mb/s | 지연 시간(95번째 백분위수): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="489"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="516"/>
        <source>Video conferencing</source>
        <translation>화상 회의</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="491"/>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 5 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>다운로드: &gt; 10 Mb/s | 업로드: &gt; 5 Mb/s | 지연 시간(95번째 백분위수): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="492"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="516"/>
        <source>Low latency gaming</source>
        <translation>저지연 게임</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="494"/>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 3 Mb/s | Latency (95th percentile): &amp;lt; 40 ms</source>
        <translation>다운로드: &gt; 10 Mb/s | 업로드: &gt; 3 Mb/s | 지연 시간(95번째 백분위수): &amp;lt; 40 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="515"/>
        <source>4k video streaming</source>
        <translation>4K 동영상 스트리밍</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="532"/>
        <source>Under ideal conditions</source>
        <translation>이상적인 조건</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="535"/>
        <source>Under load conditions</source>
        <translation>부하 조건</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="608"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="609"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="961"/>
        <source>Latency</source>
        <translation>지연 시간</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="610"/>
        <source>Shows how long it takes for data to travel between your device and the server. The lower the latency, the faster your connection responds.</source>
        <translation>기기와 서버 사이에서 데이터가 이동하는 데 걸리는 시간을 보여 줍니다. 지연 시간이 낮을수록 연결 반응이 빠릅니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="616"/>
        <source>No load</source>
        <translation>부하 없음</translation>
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
        <translation>부하 시 (다운로드)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="629"/>
        <source>Under load (Upload)</source>
        <translation>부하 시 (업로드)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="692"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="693"/>
        <source>Bufferbloat</source>
        <translation>버퍼블로트</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="694"/>
        <source>Shows how your connection handles heavy traffic. Lower latency increases indicate better stability.</source>
        <translation>트래픽이 많을 때 연결이 어떻게 대응하는지 보여 줍니다. 지연 시간 증가가 작을수록 안정성이 좋습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="697"/>
        <source>A+</source>
        <translation>A+</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="697"/>
        <source>Latency increase &amp;lt; 5 ms</source>
        <translation>지연 시간 증가 &amp;lt; 5 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="698"/>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="698"/>
        <source>Latency increase &amp;lt; 30 ms</source>
        <translation>지연 시간 증가 &amp;lt; 30 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="699"/>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="699"/>
        <source>Latency increase &amp;lt; 60 ms</source>
        <translation>지연 시간 증가 &amp;lt; 60 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="700"/>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="700"/>
        <source>Latency increase &amp;lt; 200 ms</source>
        <translation>지연 시간 증가 &amp;lt; 200 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="701"/>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="701"/>
        <source>Latency increase &amp;lt; 400 ms</source>
        <translation>지연 시간 증가 &amp;lt; 400 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="702"/>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="702"/>
        <source>Latency increase &gt;= 400 ms</source>
        <translation>지연 시간 증가 &gt;= 400 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="733"/>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="734"/>
        <source>The speed at which you receive data from the internet, like when downloading files or streaming videos. The higher the speed, the faster you can access online content.</source>
        <translation>파일 다운로드나 동영상 스트리밍처럼 인터넷에서 데이터를 받는 속도입니다. 속도가 빠를수록 온라인 콘텐츠에 더 빠르게 접근할 수 있습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="754"/>
        <source>Upload</source>
        <translation>업로드</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="755"/>
        <source>The speed at which you send data to the internet, such as uploading files or streaming live videos. A higher upload speed means faster uploads.</source>
        <translation>파일 업로드나 라이브 방송처럼 인터넷으로 데이터를 보내는 속도입니다. 업로드 속도가 빠를수록 업로드가 빨라집니다.</translation>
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
        <translation>UDP는 모든 데이터가 제대로 도착했는지 확인하지 않고 빠르게 전송하는 프로토콜입니다. 온라인 게임이나 라이브 방송처럼 속도가 중요하고 약간의 손실은 감수할 수 있는 활동에 적합합니다.</translation>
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
        <translation>TCP는 모든 데이터가 안전하게 올바른 순서로 도착하도록 보장합니다. UDP보다 신뢰성이 높지만 약간 느려 웹 브라우징이나 파일 다운로드 같은 활동에 적합합니다.</translation>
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
        <translation>ICMP는 연결을 테스트하기 위해 &apos;ping&apos;을 보낼 때처럼 네트워크 상태를 확인하는 데 사용되는 프로토콜입니다. UDP나 TCP처럼 데이터 전송에 쓰이지는 않지만 네트워크 문제 진단에 도움이 됩니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="840"/>
        <source>Timeout</source>
        <translation>시간 초과</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="846"/>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="852"/>
        <source>Medium</source>
        <translation>보통</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="858"/>
        <source>High</source>
        <translation>높음</translation>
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
        <translation>MTR 통계</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="901"/>
        <source>Shows the different stages your connection goes through to reach the server. It helps you check for any slowdowns or data loss along the way.</source>
        <translation>연결이 서버에 도달하기까지 거치는 여러 단계를 보여 줍니다. 중간에 속도 저하나 데이터 손실이 있는지 확인하는 데 도움이 됩니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="902"/>
        <source>Routing</source>
        <translation>라우팅</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="917"/>
        <source>Host</source>
        <translation>호스트</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="974"/>
        <source>Latency (also known as ping) is the time it takes data to travel from your device to the server and back. Lower latency means faster response times.</source>
        <translation>지연 시간(핑이라고도 함)은 데이터가 기기에서 서버까지 갔다가 돌아오는 데 걸리는 시간입니다. 지연 시간이 낮을수록 반응 속도가 빠릅니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1023"/>
        <source>Loss</source>
        <translation>손실</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1027"/>
        <source>Sent</source>
        <translation>송신</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1031"/>
        <source>Received</source>
        <translation>수신</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1035"/>
        <source>Best</source>
        <translation>최상</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1039"/>
        <source>Average</source>
        <translation>평균</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1043"/>
        <source>Worst</source>
        <translation>최악</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1047"/>
        <source>Last</source>
        <translation>최근</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1103"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1104"/>
        <source>DNS server status</source>
        <translation>DNS 서버 상태</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1105"/>
        <source>DNS translates the website addresses you access. Here, you can see how fast your DNS server responds, indicating if it&apos;s working properly and at a good speed.</source>
        <translation>DNS는 접속하는 웹사이트 주소를 변환합니다. 여기에서 DNS 서버의 응답 속도를 확인해 제대로, 충분히 빠르게 작동하는지 알 수 있습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1106"/>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1117"/>
        <source>Server</source>
        <translation>서버</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1121"/>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1125"/>
        <source>Average response</source>
        <translation>평균 응답</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1129"/>
        <source>Location</source>
        <translation>위치</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1193"/>
        <source>Unresponsive</source>
        <translation>응답 없음</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1197"/>
        <source>Slowest</source>
        <translation>가장 느림</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1201"/>
        <source>Fastest</source>
        <translation>가장 빠름</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1330"/>
        <source>%1 Mb/s</source>
        <translation>%1 Mb/s</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1352"/>
        <source>Data Used:</source>
        <translation>데이터 사용량:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1357"/>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1363"/>
        <source>Average Ping:</source>
        <translation>평균 핑:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1374"/>
        <source>Jitter:</source>
        <translation>지터:</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1410"/>
        <source>Protocol</source>
        <translation>프로토콜</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1413"/>
        <source>Jitter</source>
        <translation>지터</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1422"/>
        <source>Average latency</source>
        <translation>평균 지연 시간</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1435"/>
        <source>Packet</source>
        <translation>패킷</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1447"/>
        <source>Number of packets sent and received.</source>
        <translation>송수신된 패킷 수입니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml" line="1489"/>
        <source>Packet loss</source>
        <translation>패킷 손실</translation>
    </message>
</context>
<context>
    <name>RouteApply</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RouteApply.js" line="15"/>
        <source>Routes could not be applied.</source>
        <translation>경로를 적용할 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RouteApply.js" line="19"/>
        <source>Routes applied successfully!</source>
        <translation>경로가 적용되었습니다!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/RouteApply.js" line="20"/>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>게임을 시작하고 안정적인 연결을 즐기세요.</translation>
    </message>
</context>
<context>
    <name>RouteDetails</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/RouteDetails.qml" line="18"/>
        <source>Quorvel server</source>
        <translation>Quorvel 서버</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/RouteDetails.qml" line="18"/>
        <source>Network Interface</source>
        <translation>네트워크 인터페이스</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/RouteDetails.qml" line="18"/>
        <source>Duration</source>
        <translation>지속 시간</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/RouteDetails.qml" line="18"/>
        <source>Sent</source>
        <translation>송신</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/RouteDetails.qml" line="19"/>
        <source>Received</source>
        <translation>수신</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/RouteDetails.qml" line="19"/>
        <source>Jitter</source>
        <translation>지터</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/RouteDetails.qml" line="19"/>
        <source>Average ping</source>
        <translation>평균 핑</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/RouteDetails.qml" line="19"/>
        <source>Lower ping</source>
        <translation>최저 핑</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/RouteDetails.qml" line="19"/>
        <source>Higher ping</source>
        <translation>최고 핑</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/RouteDetails.qml" line="20"/>
        <source>Last ping</source>
        <translation>최근 핑</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionPage/Connections/ConnectionsDetails/RouteDetails.qml" line="20"/>
        <source>Packet loss</source>
        <translation>패킷 손실</translation>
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
        <translation>연결됨</translation>
    </message>
    <message>
        <location filename="../models/routes_details_model.cpp" line="108"/>
        <source>Lost</source>
        <translation>끊김</translation>
    </message>
    <message>
        <location filename="../models/routes_details_model.cpp" line="141"/>
        <source>All</source>
        <translation>전체</translation>
    </message>
</context>
<context>
    <name>ScannerCard</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerCard.qml" line="56"/>
        <source>Requirement</source>
        <translation>요구 사항</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerCard.qml" line="129"/>
        <source>Learn more</source>
        <translation>자세히 알아보기</translation>
    </message>
</context>
<context>
    <name>ScannerFinishModal</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerFinishModal.qml" line="77"/>
        <source>Share on social media.</source>
        <translation>소셜 미디어에 공유하세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerFinishModal.qml" line="86"/>
        <source>SHOW IT OFF!</source>
        <translation>자랑하세요!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerFinishModal.qml" line="98"/>
        <source>Great stats?</source>
        <translation>결과가 좋나요?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerFinishModal.qml" line="98"/>
        <source>Flex it!</source>
        <translation>자랑해 보세요!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerFinishModal.qml" line="99"/>
        <source>Connection issues?</source>
        <translation>연결에 문제가 있나요?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerFinishModal.qml" line="99"/>
        <source>Let your friends know!</source>
        <translation>친구들에게 알리세요!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerFinishModal.qml" line="100"/>
        <source>Unstable gameplay?</source>
        <translation>게임이 불안정한가요?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerFinishModal.qml" line="100"/>
        <source>Optimize with Quorvel!</source>
        <translation>Quorvel로 최적화하세요!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerFinishModal.qml" line="159"/>
        <source>Export result</source>
        <translation>결과 내보내기</translation>
    </message>
</context>
<context>
    <name>ScannerHistoryPopup</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerHistoryPopup.qml" line="88"/>
        <source>History</source>
        <translation>기록</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerHistoryPopup.qml" line="96"/>
        <source>Past scanner results</source>
        <translation>이전 스캔 결과</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerHistoryPopup.qml" line="35"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerHistoryPopup.qml" line="235"/>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerHistoryPopup.qml" line="251"/>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerHistoryPopup.qml" line="255"/>
        <source>Protocol</source>
        <translation>프로토콜</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerHistoryPopup.qml" line="259"/>
        <source>Performance</source>
        <translation>성능</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerHistoryPopup.qml" line="263"/>
        <source>Routing</source>
        <translation>라우팅</translation>
    </message>
</context>
<context>
    <name>ScannerRunningModal</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="21"/>
        <source>Verifying DNS Resolution</source>
        <translation>DNS 조회 확인 중</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="24"/>
        <source>Checking DNS server response time...</source>
        <translation>DNS 서버 응답 시간 확인 중...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="26"/>
        <source>Measuring average DNS resolution speed...</source>
        <translation>평균 DNS 조회 속도 측정 중...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="28"/>
        <source>Assessing server location...</source>
        <translation>서버 위치 확인 중...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="33"/>
        <source>Checking Protocol Latency</source>
        <translation>프로토콜 지연 시간 확인 중</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="36"/>
        <source>Measuring jitter to assess data transmission...</source>
        <translation>데이터 전송 평가를 위해 지터 측정 중...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="38"/>
        <source>Checking average latency for each protocol...</source>
        <translation>프로토콜별 평균 지연 시간 확인 중...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="40"/>
        <source>Tracking packet transmission rates...</source>
        <translation>패킷 전송률 추적 중...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="42"/>
        <source>Measuring packet loss to detect connection...</source>
        <translation>연결 상태 확인을 위해 패킷 손실 측정 중...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="47"/>
        <source>Measuring Connection Performance</source>
        <translation>연결 성능 측정 중</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="50"/>
        <source>Measuring bufferbloat ...</source>
        <translation>버퍼블로트 측정 중...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="52"/>
        <source>Checking latency under no load, download, and upload...</source>
        <translation>무부하, 다운로드, 업로드 시 지연 시간 확인 중...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="54"/>
        <source>Analyzing performance for browsing, calls, and gaming...</source>
        <translation>브라우징, 통화, 게임 성능 분석 중...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="56"/>
        <source>Measuring download speed for data transfer...</source>
        <translation>데이터 전송 다운로드 속도 측정 중...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="58"/>
        <source>Verifying upload speed...</source>
        <translation>업로드 속도 확인 중...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="63"/>
        <source>Analyzing Data Routing</source>
        <translation>데이터 라우팅 분석 중</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="66"/>
        <source>Measuring each route&apos;s latency...</source>
        <translation>경로별 지연 시간 측정 중...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="68"/>
        <source>Tracking packet loss at each hop...</source>
        <translation>홉별 패킷 손실 추적 중...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="70"/>
        <source>Monitoring sent and received data...</source>
        <translation>송수신 데이터 모니터링 중...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="72"/>
        <source>Evaluating response times...</source>
        <translation>응답 시간 평가 중...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="74"/>
        <source>Identifying routes with high latency...</source>
        <translation>지연 시간이 높은 경로 확인 중...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="79"/>
        <source>Scanner completed</source>
        <translation>스캔 완료</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="82"/>
        <source>Check out your results now</source>
        <translation>지금 결과를 확인하세요</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="92"/>
        <source>Fetching configuration...</source>
        <translation>설정 가져오는 중...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="93"/>
        <source>Fetching servers list...</source>
        <translation>서버 목록 가져오는 중...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="94"/>
        <source>Selecting best server based on ping...</source>
        <translation>핑 기준으로 최적의 서버 선택 중...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="95"/>
        <source>Starting bufferbloat test...</source>
        <translation>버퍼블로트 테스트 시작 중...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="96"/>
        <source>Starting download test...</source>
        <translation>다운로드 테스트 시작 중...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="97"/>
        <source>Testing download speed...</source>
        <translation>다운로드 속도 테스트 중...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="98"/>
        <source>Starting upload test...</source>
        <translation>업로드 테스트 시작 중...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="99"/>
        <source>Testing upload speed...</source>
        <translation>업로드 속도 테스트 중...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="326"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="337"/>
        <source>Scanner failed!</source>
        <translation>스캔 실패!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="407"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="446"/>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml" line="446"/>
        <source>View results</source>
        <translation>결과 보기</translation>
    </message>
</context>
<context>
    <name>ScannerSelection</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="15"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="60"/>
        <source>What do you want to analyze?</source>
        <translation>무엇을 분석하시겠습니까?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="61"/>
        <source>Select which aspects of your internet connection to analyze. Uncheck any you don’t need, or keep all selected for a full network diagnostic.</source>
        <translation>분석할 인터넷 연결 항목을 선택하세요. 필요 없는 항목은 선택 해제하거나, 전체 네트워크 진단을 위해 모두 선택된 상태로 두세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="95"/>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="168"/>
        <source>Verify DNS Resolution</source>
        <translation>DNS 조회 확인</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="169"/>
        <source>Check if your current DNS server is working. It ensures fast, secure access to game servers.</source>
        <translation>현재 DNS 서버가 작동하는지 확인합니다. 게임 서버에 빠르고 안전하게 접속할 수 있도록 합니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="170"/>
        <source>DNS Resolution</source>
        <translation>DNS 조회</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="171"/>
        <source>When you start a game, your device instantly converts domain names into IP addresses, connecting you to game servers seamlessly.

Fast DNS resolution ensures you stay in the game without delays.

It&apos;s crucial for a smooth gaming experience where every second counts.</source>
        <translation>게임을 시작하면 기기가 도메인 이름을 즉시 IP 주소로 변환해 게임 서버에 원활하게 연결합니다.

빠른 DNS 조회 덕분에 지연 없이 게임을 계속할 수 있습니다.

1초가 중요한 원활한 게임 환경에 꼭 필요합니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="182"/>
        <source>Measure Connection Performance</source>
        <translation>연결 성능 측정</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="183"/>
        <source>Check your connection speed and evaluate the key factors that influence its quality to ensure fast, lag-free, and smooth gameplay.</source>
        <translation>연결 속도를 확인하고 품질에 영향을 주는 핵심 요소를 평가해 빠르고 랙 없는 원활한 게임 플레이를 보장합니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="184"/>
        <source>Connection Speed</source>
        <translation>연결 속도</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="185"/>
        <source>Connection speed measures how fast data travels from your device to game servers.

Higher speed means smoother gameplay, with your actions registering in real-time.

Throughput checks how well your connection handles large volumes of data during intense matches, keeping you ahead.</source>
        <translation>연결 속도는 데이터가 기기에서 게임 서버까지 얼마나 빠르게 이동하는지를 측정합니다.

속도가 빠를수록 게임 플레이가 매끄럽고 입력이 실시간으로 반영됩니다.

처리량 검사는 치열한 매치 중 대량의 데이터를 연결이 얼마나 잘 처리하는지 확인해 한발 앞서 나가게 해 줍니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="202"/>
        <source>Check Protocol Latency</source>
        <translation>프로토콜 지연 시간 확인</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="203"/>
        <source>Evaluate connection stability and performance in UDP, TCP, and ICMP protocols by measuring latency, jitter, and packet loss.</source>
        <translation>지연 시간, 지터, 패킷 손실을 측정해 UDP, TCP, ICMP 프로토콜의 연결 안정성과 성능을 평가합니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="204"/>
        <source>Connection Quality</source>
        <translation>연결 품질</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="205"/>
        <source>Connection quality isn’t just about speed—it’s also about reliability and consistency.

Low ping leads to faster response times.

Packet loss checks ensure your data reaches the server, preventing disconnects.

Jitter and bufferbloat measurements ensure your connection remains stable, keeping your gameplay smooth and steady.</source>
        <translation>연결 품질은 속도만이 아니라 신뢰성과 일관성도 중요합니다.

핑이 낮으면 반응 속도가 빨라집니다.

패킷 손실 검사는 데이터가 서버에 제대로 도달하는지 확인해 연결 끊김을 방지합니다.

지터와 버퍼블로트 측정으로 연결이 안정적으로 유지되는지 확인해 게임 플레이를 매끄럽고 꾸준하게 유지합니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="215"/>
        <source>Analyze Data Routing</source>
        <translation>데이터 라우팅 분석</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="216"/>
        <source>Examine your data path for bottlenecks. Also, monitor the connection between network locations.</source>
        <translation>데이터 경로에서 병목 구간을 찾습니다. 네트워크 지점 간 연결도 모니터링합니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="217"/>
        <source>Data Routing</source>
        <translation>데이터 라우팅</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml" line="218"/>
        <source>Data routing maps the journey your data takes to and from game servers, keeping your connection smooth and lag-free.

Tools like MTR track this path, spotting any bottlenecks that could slow you down.

By optimizing these routes, we reduce delays, ensuring fluid and responsive gameplay.</source>
        <translation>데이터 라우팅은 게임 서버를 오가는 데이터의 경로를 파악해 연결을 원활하고 랙 없이 유지합니다.

MTR 같은 도구로 이 경로를 추적해 속도를 떨어뜨릴 수 있는 병목 구간을 찾아냅니다.

이 경로를 최적화해 지연을 줄이고 매끄럽고 반응성 좋은 게임 플레이를 보장합니다.</translation>
    </message>
</context>
<context>
    <name>ScannerTab</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerTab.qml" line="80"/>
        <source>Export completed!</source>
        <translation>내보내기 완료!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerTab.qml" line="80"/>
        <source>Scanner result saved as PNG.</source>
        <translation>스캔 결과를 PNG로 저장했습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerTab.qml" line="113"/>
        <source>Connection diagnostic</source>
        <translation>연결 진단</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerTab.qml" line="138"/>
        <source>Scan your network to identify potential issues and analyze performance.</source>
        <translation>네트워크를 스캔해 잠재적인 문제를 찾고 성능을 분석하세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerTab.qml" line="182"/>
        <source>Export Result</source>
        <translation>결과 내보내기</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerTab.qml" line="184"/>
        <source>PNG files (*.png)</source>
        <translation>PNG 파일 (*.png)</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerTab.qml" line="232"/>
        <source>View history</source>
        <translation>기록 보기</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerTab.qml" line="285"/>
        <source>Run scanner</source>
        <translation>스캔 실행</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerTab.qml" line="347"/>
        <source>No scanner run yet</source>
        <translation>아직 스캔 기록 없음</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerTab.qml" line="348"/>
        <source>Run scanner to analyze your connection without Quorvel. Data will appear.</source>
        <translation>스캔을 실행해 Quorvel 없이 연결을 분석하세요. 데이터가 여기에 표시됩니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/ScannerTab/ScannerTab.qml" line="349"/>
        <source>Ready to start? &lt;a href=&quot;#&quot;&gt;Run scanner&lt;/a&gt;</source>
        <translation>시작할 준비가 되셨나요? &lt;a href=&quot;#&quot;&gt;스캔 실행&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>Scripts</name>
    <message>
        <location filename="../qml/quorvel/content/Scripts.js" line="27"/>
        <source>Game</source>
        <translation>게임</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/Scripts.js" line="28"/>
        <source>Browser</source>
        <translation>브라우저</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/Scripts.js" line="29"/>
        <source>Voice</source>
        <translation>음성 채팅</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/Scripts.js" line="30"/>
        <source>Launcher</source>
        <translation>런처</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/Scripts.js" line="31"/>
        <source>Streaming</source>
        <translation>스트리밍</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/Scripts.js" line="32"/>
        <source>Emulator</source>
        <translation>에뮬레이터</translation>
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
        <translation>접속 인증 중</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/Scripts.js" line="188"/>
        <source>Please wait or &lt;a href=&quot;%1&quot;&gt; proceed without auto-login &lt;/a&gt;</source>
        <translation>잠시 기다리거나 &lt;a href=&quot;%1&quot;&gt; 자동 로그인 없이 계속하세요 &lt;/a&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/Scripts.js" line="339"/>
        <source>interface_order_%1</source>
        <translation>%1번째</translation>
    </message>
</context>
<context>
    <name>ServerCardComponent</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="98"/>
        <source>Something went wrong!</source>
        <translation>문제가 발생했습니다!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="99"/>
        <source>Unable to add this server. Please try again or contact support.</source>
        <translation>이 서버를 추가할 수 없습니다. 다시 시도하거나 고객 지원에 문의해 주세요.</translation>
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
        <translation>불러오는 중...</translation>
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
        <translation>핑</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="365"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="386"/>
        <source>Average</source>
        <translation>평균</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="368"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="389"/>
        <source>Lowest</source>
        <translation>최저</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="371"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="392"/>
        <source>Highest</source>
        <translation>최고</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="374"/>
        <source>Packet Loss</source>
        <translation>패킷 손실</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="375"/>
        <source>Rate</source>
        <translation>비율</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="376"/>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="384"/>
        <source>Jitter</source>
        <translation>지터</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="395"/>
        <source>Spikes</source>
        <translation>스파이크</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml" line="396"/>
        <source>Count</source>
        <translation>횟수</translation>
    </message>
</context>
<context>
    <name>ServerCardsRow</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardsRow.qml" line="181"/>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardsRow.qml" line="332"/>
        <source>Add Server</source>
        <translation>서버 추가</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardsRow.qml" line="208"/>
        <source>ICMP (Default)</source>
        <translation>ICMP (기본)</translation>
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
        <translation>호스트 또는 서버 IP 입력</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardsRow.qml" line="374"/>
        <source>Error!</source>
        <translation>오류!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardsRow.qml" line="384"/>
        <source>Host already under monitoring.</source>
        <translation>이미 모니터링 중인 호스트입니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardsRow.qml" line="398"/>
        <source>Try a different host or IP Address. &lt;a href=&quot;#&quot;&gt;Try again&lt;/a&gt;</source>
        <translation>다른 호스트나 IP 주소를 입력하세요. &lt;a href=&quot;#&quot;&gt;다시 시도&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ServersDropdown</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="30"/>
        <source>North America</source>
        <translation>북미</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="31"/>
        <source>Europe</source>
        <translation>유럽</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="32"/>
        <source>Asia</source>
        <translation>아시아</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="33"/>
        <source>South America</source>
        <translation>남미</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="34"/>
        <source>Africa</source>
        <translation>아프리카</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="35"/>
        <source>Oceania</source>
        <translation>오세아니아</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="80"/>
        <source>CUSTOM REGIONS</source>
        <translation>사용자 지정 지역</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="81"/>
        <source>REGIONS</source>
        <translation>지역</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="81"/>
        <source>SERVERS</source>
        <translation>서버</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="120"/>
        <source>Update ping</source>
        <translation>핑 업데이트</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="125"/>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="212"/>
        <source>Search for a server</source>
        <translation>서버 검색</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="214"/>
        <source>Search for a custom region</source>
        <translation>사용자 지정 지역 검색</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="214"/>
        <source>Search for a region</source>
        <translation>지역 검색</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="360"/>
        <source>RESULTS</source>
        <translation>결과</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="389"/>
        <source>No results</source>
        <translation>검색 결과 없음</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="391"/>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>&quot;%1&quot;을(를) 찾을 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="393"/>
        <source>Not what you hoped for?</source>
        <translation>원하는 결과가 아닌가요?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="393"/>
        <source>Help Center</source>
        <translation>도움말 센터</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/ServersDropdown.qml" line="549"/>
        <source>(Recommended)</source>
        <translation>(권장)</translation>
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
        <translation>프로그램</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/SideMenu.qml" line="37"/>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/SideMenu.qml" line="42"/>
        <source>Games</source>
        <translation>게임</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/SideMenu.qml" line="47"/>
        <source>Browser</source>
        <translation>브라우저</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/SideMenu.qml" line="52"/>
        <source>Voice</source>
        <translation>음성 채팅</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/SideMenu.qml" line="57"/>
        <source>Launcher</source>
        <translation>런처</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/SideMenu.qml" line="62"/>
        <source>Streaming</source>
        <translation>스트리밍</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/SideMenu.qml" line="67"/>
        <source>Emulator</source>
        <translation>에뮬레이터</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Sidebar.qml" line="34"/>
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Sidebar.qml" line="43"/>
        <source>Connections</source>
        <translation>연결</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Sidebar.qml" line="52"/>
        <source>Library</source>
        <translation>라이브러리</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Sidebar.qml" line="61"/>
        <source>Community servers</source>
        <translation>커뮤니티 서버</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Sidebar.qml" line="71"/>
        <source>Network Analyzer</source>
        <translation>네트워크 분석기</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Sidebar.qml" line="80"/>
        <source>PC Boost</source>
        <translation>PC 부스트</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Sidebar.qml" line="90"/>
        <location filename="../qml/quorvel/content/views/Shared/SidebarModelDelegate.qml" line="32"/>
        <source>Multi internet</source>
        <translation>멀티 인터넷</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Sidebar.qml" line="99"/>
        <source>Traffic Shaper</source>
        <translation>트래픽 셰이퍼</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Sidebar.qml" line="109"/>
        <source>General Settings</source>
        <translation>일반 설정</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Sidebar.qml" line="119"/>
        <source>Help Center</source>
        <translation>도움말 센터</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/Shared/Sidebar.qml" line="275"/>
        <source>Profile</source>
        <translation>프로필</translation>
    </message>
</context>
<context>
    <name>StackRightOnboarding</name>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/StackRightOnboarding.qml" line="15"/>
        <source>See how &lt;font color=&apos;#EBECED&apos;&gt; your connection &lt;/font&gt; performs &lt;font color=&apos;#EBECED&apos;&gt;without Quorvel.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#EBECED&apos;&gt;Quorvel 없이&lt;/font&gt; &lt;font color=&apos;#EBECED&apos;&gt;내 연결&lt;/font&gt;이 어떤 성능을 내는지 확인하세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/StackRightOnboarding.qml" line="16"/>
        <source>Move forward to &lt;font color=&apos;#EBECED&apos;&gt;discover &lt;/font&gt; the issues &lt;font color=&apos;#EBECED&apos;&gt;we can help you &lt;/font&gt; identify with our &lt;font color=&apos;#EBECED&apos;&gt;three powerful tools &lt;/font&gt; for &lt;font color=&apos;#EBECED&apos;&gt;free.&lt;/font&gt;</source>
        <translation>다음으로 넘어가 &lt;font color=&apos;#EBECED&apos;&gt;세 가지 강력한 도구&lt;/font&gt;로 &lt;font color=&apos;#EBECED&apos;&gt;무료로&lt;/font&gt; &lt;font color=&apos;#EBECED&apos;&gt;찾아낼 수 있는&lt;/font&gt; 문제를 &lt;font color=&apos;#EBECED&apos;&gt;알아보세요.&lt;/font&gt;</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/StackRightOnboarding.qml" line="19"/>
        <source>Not sure what&apos;s &lt;font color=&apos;#EBECED&apos;&gt;slowing down&lt;/font&gt; your &lt;font color=&apos;#EBECED&apos;&gt;internet?&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#EBECED&apos;&gt;인터넷&lt;/font&gt;을 &lt;font color=&apos;#EBECED&apos;&gt;느리게 만드는&lt;/font&gt; 원인을 모르시나요?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/StackRightOnboarding.qml" line="20"/>
        <source>Lost in &lt;font color=&apos;#EBECED&apos;&gt;technical details &lt;/font&gt;trying to &lt;font color=&apos;#EBECED&apos;&gt;understand your connection&lt;/font&gt;?</source>
        <translation>&lt;font color=&apos;#EBECED&apos;&gt;연결을 이해하려다&lt;/font&gt; &lt;font color=&apos;#EBECED&apos;&gt;기술적인 세부 사항&lt;/font&gt;에 막막하셨나요?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/StackRightOnboarding.qml" line="23"/>
        <source>Can your &lt;font color=&apos;#EBECED&apos;&gt;internet &lt;/font&gt; plan &lt;font color=&apos;#EBECED&apos;&gt;keep up with your&#xa0;gaming &lt;/font&gt;?</source>
        <translation>지금 쓰는 &lt;font color=&apos;#EBECED&apos;&gt;인터넷&lt;/font&gt; 요금제가 &lt;font color=&apos;#EBECED&apos;&gt;게임을 감당할 수 있을까요&lt;/font&gt;?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/StackRightOnboarding.qml" line="24"/>
        <source>Not sure &lt;font color=&apos;#EBECED&apos;&gt;what affects &lt;/font&gt; your connection &lt;font color=&apos;#EBECED&apos;&gt; in different&#xa0;activities&lt;/font&gt;?</source>
        <translation>&lt;font color=&apos;#EBECED&apos;&gt;활동별로&lt;/font&gt; 연결에 &lt;font color=&apos;#EBECED&apos;&gt;어떤 영향이 있는지&lt;/font&gt; 궁금하신가요?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/StackRightOnboarding.qml" line="27"/>
        <source>Tired of &lt;font color=&apos;#EBECED&apos;&gt;joining servers &lt;/font&gt; only &lt;font color=&apos;#EBECED&apos;&gt;to find the ping high later &lt;/font&gt;?</source>
        <translation>&lt;font color=&apos;#EBECED&apos;&gt;서버에 접속&lt;/font&gt;했다가 &lt;font color=&apos;#EBECED&apos;&gt;나중에 핑이 높은 걸 알게 되는&lt;/font&gt; 일이 지겨우신가요?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/ConnectionDiagnostics/Onboarding/StackRightOnboarding.qml" line="28"/>
        <source>Trying &lt;font color=&apos;#EBECED&apos;&gt;multiple servers &lt;/font&gt; just to find the &lt;font color=&apos;#EBECED&apos;&gt;best ping &lt;/font&gt;?</source>
        <translation>&lt;font color=&apos;#EBECED&apos;&gt;최적의 핑&lt;/font&gt;을 찾으려고 &lt;font color=&apos;#EBECED&apos;&gt;여러 서버&lt;/font&gt;를 전전하고 계신가요?</translation>
    </message>
</context>
<context>
    <name>StatusTag</name>
    <message>
        <location filename="../qml/quorvel/content/components/StatusTag/StatusTag.qml" line="24"/>
        <source>Optimized</source>
        <translation>최적화됨</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/StatusTag/StatusTag.qml" line="24"/>
        <source>Available</source>
        <translation>사용 가능</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/components/StatusTag/StatusTag.qml" line="24"/>
        <source>Unavailable</source>
        <translation>사용 불가</translation>
    </message>
</context>
<context>
    <name>SystemTweaksTab</name>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="38"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="121"/>
        <source>Attention — Before you enable High Performance</source>
        <translation>주의 — 고성능 모드를 켜기 전에</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="39"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="125"/>
        <source>Yes, enable High Performance</source>
        <translation>예, 고성능 모드 켜기</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="40"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="122"/>
        <source>This mode applies multiple system tweaks. It will restart your network, disable the in-game overlay, and require a PC restart to finish applying all changes.</source>
        <translation>이 모드는 여러 시스템 튜닝을 적용합니다. 네트워크가 다시 시작되고 인게임 오버레이가 꺼지며, 모든 변경 사항을 적용하려면 PC를 다시 시작해야 합니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="41"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="49"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="123"/>
        <source>Do you want to continue?</source>
        <translation>계속하시겠습니까?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="46"/>
        <source>Overlay conflict</source>
        <translation>오버레이 충돌</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="47"/>
        <source>Continue anyway</source>
        <translation>그래도 계속</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="48"/>
        <source>The &quot;in-game overlay&quot; is currently active. Enabling this feature will turn it off.</source>
        <translation>&quot;인게임 오버레이&quot;가 현재 활성화되어 있습니다. 이 기능을 켜면 오버레이가 꺼집니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/SystemTweaksTab.qml" line="124"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>TasksTable</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/TasksTable.qml" line="35"/>
        <source>Process</source>
        <translation>프로세스</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/TasksTable.qml" line="35"/>
        <source>Detected</source>
        <translation>감지됨</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/TasksTable.qml" line="35"/>
        <source>Packets Sent</source>
        <translation>보낸 패킷</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/GamesLibrary/TasksTable.qml" line="35"/>
        <source>Packets Received</source>
        <translation>받은 패킷</translation>
    </message>
</context>
<context>
    <name>ToggleSwitch</name>
    <message>
        <location filename="../qml/quorvel/content/components/ToggleSwitch/ToggleSwitch.qml" line="122"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>TrafficShaper</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml" line="72"/>
        <source>Set your bandwidth first</source>
        <translation>먼저 대역폭을 설정하세요</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml" line="75"/>
        <source>Priority changed!</source>
        <translation>우선순위가 변경되었습니다!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml" line="75"/>
        <source>Your preferences have been saved.</source>
        <translation>설정이 저장되었습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml" line="81"/>
        <source>Traffic shaper</source>
        <translation>트래픽 셰이퍼</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml" line="192"/>
        <source>Reset priorities to default</source>
        <translation>우선순위 기본값으로 초기화</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml" line="193"/>
        <source>This will reset the priorities of all applications to the default (secondary priority). Your settings in &apos;my priorities&apos; will be removed.</source>
        <translation>모든 앱의 우선순위가 기본값(보조 우선순위)으로 초기화됩니다. &apos;내 우선순위&apos;의 설정은 삭제됩니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml" line="194"/>
        <source>Do you want to continue?</source>
        <translation>계속하시겠습니까?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml" line="195"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml" line="196"/>
        <source>Yes, reset</source>
        <translation>예, 초기화</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml" line="204"/>
        <source>Priorities reset to default!</source>
        <translation>우선순위가 기본값으로 초기화되었습니다!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml" line="204"/>
        <source>Your preferences have been removed.</source>
        <translation>설정이 삭제되었습니다.</translation>
    </message>
</context>
<context>
    <name>TrafficShaperHeader</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperHeader.qml" line="36"/>
        <source>Limits speed for connections outside Quorvel</source>
        <translation>Quorvel 외부 연결의 속도를 제한합니다</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperHeader.qml" line="81"/>
        <source>Turn off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperHeader.qml" line="115"/>
        <source>Smart Mode</source>
        <translation>스마트 모드</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperHeader.qml" line="124"/>
        <source>Smart mode enabled!</source>
        <translation>스마트 모드가 활성화되었습니다!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperHeader.qml" line="125"/>
        <source>Traffic will now dynamically adjust based on your bandwidth conditions.</source>
        <translation>이제 대역폭 상황에 따라 트래픽이 동적으로 조정됩니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperHeader.qml" line="127"/>
        <source>Smart mode disabled!</source>
        <translation>스마트 모드가 비활성화되었습니다!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperHeader.qml" line="128"/>
        <source>Traffic will no longer dynamically adjust based on your bandwidth conditions.</source>
        <translation>더 이상 대역폭 상황에 따라 트래픽이 동적으로 조정되지 않습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperHeader.qml" line="148"/>
        <source>Dynamically limits traffic based on your bandwidth usage, activating only when the proxy is slow.</source>
        <translation>대역폭 사용량에 따라 트래픽을 동적으로 제한하며, 프록시가 느려질 때만 작동합니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperHeader.qml" line="186"/>
        <source>Reset priorities</source>
        <translation>우선순위 초기화</translation>
    </message>
</context>
<context>
    <name>TrafficShaperInitialState</name>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperInitialState.qml" line="25"/>
        <source>Traffic Shaper is not compatible with the “Dr.Web” software.</source>
        <translation>트래픽 셰이퍼는 “Dr.Web” 소프트웨어와 호환되지 않습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperInitialState.qml" line="26"/>
        <source>To use this feature, you need to uninstall Dr.Web from your computer.&lt;br&gt; After removing it, restart your PC to use the Traffic Shaper.</source>
        <translation>이 기능을 사용하려면 컴퓨터에서 Dr.Web을 제거해야 합니다.&lt;br&gt; 제거한 후 PC를 다시 시작하면 트래픽 셰이퍼를 사용할 수 있습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperInitialState.qml" line="29"/>
        <source>Traffic Shaper is not supported in NDIS mode</source>
        <translation>NDIS 모드에서는 트래픽 셰이퍼를 지원하지 않습니다</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperInitialState.qml" line="30"/>
        <source>Switch to WFP mode in &lt;a href=&quot;settings&quot;&gt;Packets redirection method&lt;/a&gt; in General Settings to use Traffic Shaper.</source>
        <translation>트래픽 셰이퍼를 사용하려면 일반 설정의 &lt;a href=&quot;settings&quot;&gt;리디렉션 방식&lt;/a&gt;에서 WFP 모드로 전환하세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperInitialState.qml" line="33"/>
        <source>Traffic Shaper cannot shape traffic now</source>
        <translation>트래픽 셰이퍼가 지금은 트래픽을 조절할 수 없습니다</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperInitialState.qml" line="37"/>
        <source>Click to turn on Traffic Shaper</source>
        <translation>클릭해서 트래픽 셰이퍼 켜기</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/TrafficShaper/TrafficShaperInitialState.qml" line="38"/>
        <source>Reduce congestion and improve stability.</source>
        <translation>혼잡을 줄이고 안정성을 높입니다.</translation>
    </message>
</context>
<context>
    <name>TrayNotificationTimer</name>
    <message>
        <location filename="../qml/quorvel/content/TrayNotificationTimer.qml" line="19"/>
        <source>There is a new message for you</source>
        <translation>새 메시지가 있습니다</translation>
    </message>
    <message numerus="yes">
        <location filename="../qml/quorvel/content/TrayNotificationTimer.qml" line="19"/>
        <source>%n new message(s)</source>
        <translation>
            <numerusform>새 메시지 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TweakCard</name>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCard.qml" line="160"/>
        <source>Beta</source>
        <translation>베타</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCard.qml" line="206"/>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCard.qml" line="269"/>
        <source>Not recommended if...</source>
        <translation>이런 경우엔 권장하지 않음...</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCard.qml" line="257"/>
        <source>Feature unavailable</source>
        <translation>기능을 사용할 수 없음</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCard.qml" line="258"/>
        <source>You will need to restart your computer</source>
        <translation>컴퓨터를 다시 시작해야 합니다</translation>
    </message>
</context>
<context>
    <name>TweakCatalogue</name>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="15"/>
        <source>Reduce input lag</source>
        <translation>입력 지연 줄이기</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="16"/>
        <source>Reduces the steps that delay the image from appearing on screen, improving the overall sense of smoothness and control.</source>
        <translation>화면에 이미지가 표시되기까지의 지연 단계를 줄여 전반적인 부드러움과 조작감을 개선합니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="17"/>
        <source>If you notice any negative impact, we recommend turning it off. This feature is in Beta and may behave differently depending on your setup.</source>
        <translation>부정적인 영향이 느껴지면 끄는 것을 권장합니다. 이 기능은 베타 버전이며 환경에 따라 다르게 작동할 수 있습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="26"/>
        <source>Reduce keyboard input time</source>
        <translation>키보드 입력 시간 줄이기</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="27"/>
        <source>Decreases the key repeat interval through operating system settings.</source>
        <translation>운영 체제 설정을 통해 키 반복 간격을 줄입니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="28"/>
        <source>If you notice any negative impact, like the game acting as if you were pressing the same key twice, we recommend turning it off.</source>
        <translation>같은 키를 두 번 누른 것처럼 게임이 반응하는 등 부정적인 영향이 느껴지면 끄는 것을 권장합니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="37"/>
        <source>Turn off Windows performance counters</source>
        <translation>Windows 성능 카운터 끄기</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="38"/>
        <source>Disable Windows monitoring to free up CPU resources and improve game performance.</source>
        <translation>Windows 모니터링을 꺼서 CPU 리소스를 확보하고 게임 성능을 높입니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="39"/>
        <source>If you like seeing detailed system performance statistics while gaming or frequently adjusting your PC&apos;s performance, you might prefer to keep monitoring enabled.</source>
        <translation>게임 중 자세한 시스템 성능 통계를 보거나 PC 성능을 자주 조정한다면 모니터링을 켜 두는 것이 좋습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="48"/>
        <source>Maximum performance for games</source>
        <translation>게임 최대 성능</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="49"/>
        <source>Prioritizes processing for the game, minimizing the impact of other programs.</source>
        <translation>게임 처리를 우선시해 다른 프로그램의 영향을 최소화합니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="50"/>
        <source>If you already have a beast of a machine that runs everything on ultra, you might not even notice a difference. But who said you want to save energy, right?</source>
        <translation>이미 모든 게임을 울트라 옵션으로 돌리는 괴물 같은 PC라면 차이를 느끼지 못할 수도 있습니다. 하지만 누가 전기를 아끼고 싶다고 했나요?</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="59"/>
        <source>Minimum priority for background processes</source>
        <translation>백그라운드 프로세스 최소 우선순위</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="60"/>
        <source>Lowers your own background programs&apos; priority for the game. System services are left alone.</source>
        <translation>게임을 위해 내 백그라운드 프로그램의 우선순위를 낮춥니다. 시스템 서비스는 건드리지 않습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="61"/>
        <source>If you often use heavy programs alongside the game (such as recording or streaming), enabling minimum priority may impact the performance of those other tasks.</source>
        <translation>게임과 함께 녹화나 방송 같은 무거운 프로그램을 자주 사용한다면 최소 우선순위를 켰을 때 해당 작업의 성능이 떨어질 수 있습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="70"/>
        <source>Turn off Network power-saving</source>
        <translation>네트워크 절전 끄기</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="71"/>
        <source>Disables Network power-saving features to improve connection stability.</source>
        <translation>네트워크 절전 기능을 꺼서 연결 안정성을 높입니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="72"/>
        <source>If you&apos;re just browsing the web or watching streams, saving a bit of energy might be a good idea. But if your mission is to win, energy-saving mode could get in the way.</source>
        <translation>웹 서핑이나 방송 시청만 한다면 약간의 전력을 아끼는 것도 좋습니다. 하지만 승리가 목표라면 절전 모드가 방해가 될 수 있습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="81"/>
        <source>Turn off Game Bar background recordings</source>
        <translation>Game Bar 백그라운드 녹화 끄기</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="82"/>
        <source>Disables automatic recordings and captures to free up resources and improve FPS.</source>
        <translation>자동 녹화 및 캡처를 꺼서 리소스를 확보하고 FPS를 높입니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="83"/>
        <source>If you enjoy automatically capturing your best plays and don&apos;t want to miss any epic clips, you might prefer to keep this feature enabled.</source>
        <translation>최고의 플레이를 자동으로 캡처하고 멋진 클립을 하나도 놓치고 싶지 않다면 이 기능을 켜 두는 것이 좋습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="92"/>
        <source>Keep all cores active</source>
        <translation>모든 코어 활성 유지</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="93"/>
        <source>Keeps all CPU cores active to ensure maximum performance.</source>
        <translation>모든 CPU 코어를 활성 상태로 유지해 최대 성능을 보장합니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="94"/>
        <source>If your goal is to save energy and you&apos;re playing something less demanding, you might not need all cores active all the time.</source>
        <translation>에너지 절약이 목표이고 사양이 낮은 게임을 한다면 모든 코어를 항상 활성화할 필요는 없습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="103"/>
        <source>Turn off NTFS Last Access Time stamp</source>
        <translation>NTFS 마지막 액세스 시간 기록 끄기</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="104"/>
        <source>Disables recent files logging to improve disk performance.</source>
        <translation>최근 파일 기록을 꺼서 디스크 성능을 높입니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="105"/>
        <source>If you use your PC for work with many files and need the access history for organization or backup, it&apos;s better to keep this enabled.</source>
        <translation>PC로 많은 파일을 다루는 작업을 하고 정리나 백업을 위해 액세스 기록이 필요하다면 켜 두는 것이 좋습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="114"/>
        <source>Turn off SuperFetch</source>
        <translation>SuperFetch 끄기</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="115"/>
        <source>Disable SuperFetch to free up more RAM for the game.</source>
        <translation>SuperFetch를 꺼서 게임에 더 많은 RAM을 확보합니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="116"/>
        <source>If you frequently switch quickly between multiple programs and games, disabling this feature may cause them to load more slowly when not in use.</source>
        <translation>여러 프로그램과 게임을 자주 빠르게 전환한다면 이 기능을 껐을 때 사용하지 않던 프로그램이 더 느리게 로드될 수 있습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="125"/>
        <source>Turn off Windows file indexing</source>
        <translation>Windows 파일 인덱싱 끄기</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="126"/>
        <source>Disable Windows file indexing, freeing up the disk for other activities.</source>
        <translation>Windows 파일 인덱싱을 꺼서 디스크를 다른 작업에 활용합니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="127"/>
        <source>If you frequently use quick search to find files on your PC and rely on it for work or productivity, you might prefer to keep indexing enabled.</source>
        <translation>PC에서 빠른 검색으로 파일을 자주 찾고 업무나 생산성을 위해 이에 의존한다면 인덱싱을 켜 두는 것이 좋습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="136"/>
        <source>Ultimate performance mode</source>
        <translation>최고의 성능 모드</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="137"/>
        <source>Enable Ultimate performance power plan.</source>
        <translation>&apos;최고의 성능&apos; 전원 관리 옵션을 활성화합니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/views/PerformanceBoost/TweakCatalogue.js" line="138"/>
        <source>If you&apos;re using a laptop unplugged or need to reduce energy consumption, this feature may significantly increase power usage, affecting battery life.</source>
        <translation>노트북을 전원 없이 사용하거나 전력 소비를 줄여야 한다면 이 기능으로 전력 사용량이 크게 늘어 배터리 수명에 영향을 줄 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>WarningRoute</name>
    <message>
        <location filename="../qml/quorvel/content/views/GamePage/WarningRoute.qml" line="38"/>
        <source>We don&apos;t recommend using only one route unless you have limited bandwidth. &lt;b&gt; Your game experience may suffer &lt;/b&gt;</source>
        <translation>대역폭이 제한된 경우가 아니라면 경로를 하나만 사용하는 것은 권장하지 않습니다. &lt;b&gt; 게임 경험이 저하될 수 있습니다 &lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>WindowMessages</name>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="160"/>
        <source>Restart your computer to apply the changes.</source>
        <translation>변경 사항을 적용하려면 컴퓨터를 다시 시작하세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="160"/>
        <source>Restart</source>
        <translation>다시 시작</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="161"/>
        <source>Some system tweaks require a restart to take effect.</source>
        <translation>일부 시스템 튜닝은 다시 시작해야 적용됩니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="181"/>
        <source>No internet connection detected.</source>
        <translation>인터넷 연결이 감지되지 않았습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="181"/>
        <source>Help center</source>
        <translation>도움말 센터</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="182"/>
        <source>Check your connection or contact your internet provider. If your internet is working, please reach out to our support team.</source>
        <translation>연결을 확인하거나 인터넷 제공업체에 문의하세요. 인터넷이 정상이라면 고객 지원팀에 문의해 주세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="192"/>
        <source>Multi Internet needs attention — inactive status.</source>
        <translation>멀티 인터넷 확인 필요 — 비활성 상태입니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="193"/>
        <source>The %1 interface disconnected; only %2 active interface remains. 

Open Multi Internet to check.</source>
        <translation>%1 인터페이스의 연결이 끊겼습니다. 활성 인터페이스가 %2개만 남았습니다. 

멀티 인터넷을 열어 확인하세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="196"/>
        <source>The %1 interface disconnected; only %2 active interface remains. </source>
        <translation>%1 인터페이스의 연결이 끊겼습니다. 활성 인터페이스가 %2개만 남았습니다. </translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="197"/>
        <source>&lt;a href=&quot;mi&quot;&gt;Open Multi Internet&lt;/a&gt; to check.</source>
        <translation>&lt;a href=&quot;mi&quot;&gt;멀티 인터넷을 열어&lt;/a&gt; 확인하세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="207"/>
        <source>Game requested!</source>
        <translation>게임 요청 완료!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="207"/>
        <source>We&apos;ll take a look at your request soon.</source>
        <translation>요청을 곧 검토하겠습니다.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="209"/>
        <source>Request limit reached</source>
        <translation>요청 한도 도달</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="209"/>
        <source>You&apos;ve hit the limit. Try again in 24 hours.</source>
        <translation>한도에 도달했습니다. 24시간 후에 다시 시도하세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="211"/>
        <source>Something went wrong!</source>
        <translation>문제가 발생했습니다!</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="212"/>
        <source>Unable to send the request. Please try again or contact support.</source>
        <translation>요청을 보낼 수 없습니다. 다시 시도하거나 고객 지원에 문의해 주세요.</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="260"/>
        <source>Could not discover network by using all available methods</source>
        <translation>사용 가능한 모든 방식으로 네트워크를 탐색할 수 없습니다</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="261"/>
        <source>Get in touch</source>
        <translation>문의하기</translation>
    </message>
    <message>
        <location filename="../qml/quorvel/content/WindowMessages.qml" line="261"/>
        <source>Quorvel may work improperly. Please contact the support.</source>
        <translation>Quorvel이 제대로 작동하지 않을 수 있습니다. 고객 지원에 문의해 주세요.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../app/startup.cpp" line="113"/>
        <source>Verify proxy rule file</source>
        <translation>프록시 규칙 파일 확인</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>a file size limit</source>
        <translation>파일 크기 제한</translation>
    </message>
    <message>
        <source>an address space limit</source>
        <translation>주소 공간 제한</translation>
    </message>
    <message>
        <source>a data size limit</source>
        <translation>데이터 크기 제한</translation>
    </message>
    <message>
        <source>a stack size limit</source>
        <translation>스택 크기 제한</translation>
    </message>
    <message>
        <source>an open files limit</source>
        <translation>열린 파일 제한</translation>
    </message>
    <message>
        <source>a processes limit</source>
        <translation>프로세스 제한</translation>
    </message>
    <message>
        <source>a processor time limit</source>
        <translation>프로세서 시간 제한</translation>
    </message>
    <message>
        <source>the capture helper&apos;s systemd unit gives it %1 of %2, below the %3 it needs to record and undo its changes: raise it in the unit</source>
        <translation>캡처 도우미의 systemd 유닛이 %1을(를) %2(으)로 주는데, 이는 변경을 기록하고 되돌리는 데 필요한 %3보다 낮습니다: 유닛에서 올리십시오</translation>
    </message>
    <message>
        <source>the capture helper was started with %1 of %2, below the %3 it needs to record and undo its changes: start the capture helper without that limit</source>
        <translation>캡처 도우미가 %1 %2(으)로 시작되었는데, 이는 변경을 기록하고 되돌리는 데 필요한 %3보다 낮습니다: 그 제한 없이 캡처 도우미를 시작하십시오</translation>
    </message>
    <message>
        <source>the capture helper cannot give its record folder %1 to %2</source>
        <translation>캡처 도우미가 기록 폴더 %1을(를) %2에게 넘길 수 없습니다</translation>
    </message>
    <message>
        <source>the capture helper cannot read its capabilities: %1</source>
        <translation>캡처 도우미가 자신의 권한(capabilities)을 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>the capture helper listens only in a folder that is root&apos;s and that nobody else may write to, and %1 is not</source>
        <translation>캡처 도우미는 root 소유이고 다른 누구도 쓸 수 없는 폴더에서만 수신하는데, %1은(는) 그렇지 않습니다</translation>
    </message>
    <message>
        <source>the capture helper serves the network namespace %1 only, and this program&apos;s socket was made in another one</source>
        <translation>캡처 도우미는 네트워크 네임스페이스 %1만 처리하는데, 이 프로그램의 소켓은 다른 네임스페이스에서 만들어졌습니다</translation>
    </message>
    <message>
        <location filename="../../platform/cpu_latency_hold.cpp" line="23"/>
        <source>this kernel offers no CPU latency request</source>
        <translation>이 커널은 CPU 지연 시간 요청을 제공하지 않습니다</translation>
    </message>
    <message>
        <location filename="../../platform/cpu_latency_hold.cpp" line="26"/>
        <source>keeping the processors awake needs write access to the CPU latency device (root)</source>
        <translation>프로세서를 깨어 있게 하려면 CPU 지연 시간 장치에 쓰기 권한이 필요합니다(root)</translation>
    </message>
    <message>
        <location filename="../../platform/energy_efficient_ethernet.cpp" line="71"/>
        <source>switching Energy-Efficient Ethernet needs the CAP_NET_ADMIN capability</source>
        <translation>Energy-Efficient Ethernet을 전환하려면 CAP_NET_ADMIN 권한이 필요합니다</translation>
    </message>
    <message>
        <location filename="../../platform/keyboard_repeat.cpp" line="118"/>
        <source>under Wayland the compositor sets the keyboard&apos;s repeat: quick keys need an X11 session</source>
        <translation>Wayland에서는 컴포지터가 키보드 반복을 정합니다. 빠른 키에는 X11 세션이 필요합니다</translation>
    </message>
    <message>
        <location filename="../../platform/keyboard_repeat.cpp" line="124"/>
        <source>quick keys need an X11 display</source>
        <translation>빠른 키에는 X11 디스플레이가 필요합니다</translation>
    </message>
    <message>
        <location filename="../../platform/keyboard_repeat.cpp" line="128"/>
        <source>the X11 display has no keyboard extension (XKB)</source>
        <translation>X11 디스플레이에 키보드 확장(XKB)이 없습니다</translation>
    </message>
    <message>
        <location filename="../../platform/timer_slack.cpp" line="29"/>
        <source>this kernel does not let a program set another one&apos;s timer slack</source>
        <translation>이 커널은 프로그램이 다른 프로그램의 타이머 슬랙을 설정하도록 허용하지 않습니다</translation>
    </message>
    <message>
        <location filename="../../platform/timer_slack.cpp" line="33"/>
        <source>setting a game&apos;s timer slack needs the CAP_SYS_NICE capability</source>
        <translation>게임의 타이머 슬랙을 설정하려면 CAP_SYS_NICE 권한이 필요합니다</translation>
    </message>
    <message>
        <location filename="../../platform/windows_tweaks.cpp" line="16"/>
        <source>not available on Linux</source>
        <translation>Linux에서는 사용할 수 없습니다</translation>
    </message>
    <message>
        <location filename="../../platform/capture_backends.cpp" line="47"/>
        <source>/dev/net/tun does not open for this user: %1</source>
        <translation>이 사용자는 /dev/net/tun을 열 수 없습니다: %1</translation>
    </message>
    <message>
        <location filename="../../platform/command_runner.cpp" line="63"/>
        <source>refused to run a command without an absolute path: %1</source>
        <translation>절대 경로가 없는 명령은 실행하지 않습니다: %1</translation>
    </message>
    <message>
        <location filename="../../platform/command_runner.cpp" line="98"/>
        <source>%1: no end within %2 ms</source>
        <translation>%1: %2ms 안에 끝나지 않았습니다</translation>
    </message>
    <message>
        <location filename="../../platform/command_runner.cpp" line="101"/>
        <source>exit status %1</source>
        <translation>종료 상태 %1</translation>
    </message>
    <message>
        <location filename="../../platform/command_runner.cpp" line="103"/>
        <location filename="../../platform/termination_signals.cpp" line="118"/>
        <source>signal %1</source>
        <translation>시그널 %1</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="48"/>
        <source>The key folder &apos;%1&apos; belongs to another user</source>
        <translation>키 폴더 &apos;%1&apos;은(는) 다른 사용자의 것입니다</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="49"/>
        <source>The key file &apos;%1&apos; belongs to another user</source>
        <translation>키 파일 &apos;%1&apos;은(는) 다른 사용자의 것입니다</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="53"/>
        <source>The key folder &apos;%1&apos; is open to other users</source>
        <translation>키 폴더 &apos;%1&apos;이(가) 다른 사용자에게 열려 있습니다</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="54"/>
        <source>The key file &apos;%1&apos; is open to other users</source>
        <translation>키 파일 &apos;%1&apos;이(가) 다른 사용자에게 열려 있습니다</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="63"/>
        <location filename="../../platform/data_protector.cpp" line="76"/>
        <source>Cannot inspect the key folder &apos;%1&apos;: %2</source>
        <translation>키 폴더 &apos;%1&apos;을(를) 확인할 수 없습니다: %2</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="72"/>
        <source>Cannot create the key folder &apos;%1&apos;: %2</source>
        <translation>키 폴더 &apos;%1&apos;을(를) 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="81"/>
        <source>The key folder &apos;%1&apos; is not a folder</source>
        <translation>키 폴더 &apos;%1&apos;은(는) 폴더가 아닙니다</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="106"/>
        <source>Cannot make a random key</source>
        <translation>임의 키를 만들 수 없습니다</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="115"/>
        <source>Cannot create the key file &apos;%1&apos;: %2</source>
        <translation>키 파일 &apos;%1&apos;을(를) 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="125"/>
        <source>Cannot write the key file &apos;%1&apos;: %2</source>
        <translation>키 파일 &apos;%1&apos;을(를) 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="134"/>
        <source>Cannot put the key file in place &apos;%1&apos;: %2</source>
        <translation>키 파일을 제자리에 둘 수 없습니다 &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="181"/>
        <source>Cannot open the key file &apos;%1&apos;: %2</source>
        <translation>키 파일 &apos;%1&apos;을(를) 열 수 없습니다: %2</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="185"/>
        <source>Cannot inspect the key file &apos;%1&apos;: %2</source>
        <translation>키 파일 &apos;%1&apos;을(를) 확인할 수 없습니다: %2</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="189"/>
        <source>The key file &apos;%1&apos; is not a key</source>
        <translation>키 파일 &apos;%1&apos;은(는) 키가 아닙니다</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="194"/>
        <source>Cannot read the key file &apos;%1&apos;: %2</source>
        <translation>키 파일 &apos;%1&apos;을(를) 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="204"/>
        <source>Cannot make a random nonce</source>
        <translation>임의 논스를 만들 수 없습니다</translation>
    </message>
    <message>
        <location filename="../../platform/data_protector.cpp" line="232"/>
        <source>Cannot encrypt the data</source>
        <translation>데이터를 암호화할 수 없습니다</translation>
    </message>
    <message>
        <location filename="../../platform/debian_package.cpp" line="178"/>
        <source>dpkg-deb gave no Package and Version fields</source>
        <translation>dpkg-deb가 Package와 Version 필드를 주지 않았습니다</translation>
    </message>
    <message>
        <location filename="../../platform/executable_icon_source.cpp" line="14"/>
        <source>The file does not exist</source>
        <translation>파일이 없습니다</translation>
    </message>
    <message>
        <location filename="../../platform/executable_icon_source.cpp" line="22"/>
        <source>The desktop has no icon for this type of file</source>
        <translation>데스크톱에 이 파일 형식의 아이콘이 없습니다</translation>
    </message>
    <message>
        <location filename="../../platform/firewall.cpp" line="9"/>
        <source>Firewall rule &quot;%1&quot; for %2 has no effect on this platform</source>
        <translation>%2에 대한 방화벽 규칙 &quot;%1&quot;은(는) 이 플랫폼에서 효과가 없습니다</translation>
    </message>
    <message>
        <location filename="../../platform/firewall.cpp" line="14"/>
        <source>Firewall rule &quot;%1&quot; is not removed: firewall rules have no effect on this platform</source>
        <translation>방화벽 규칙 &quot;%1&quot;은(는) 제거하지 않습니다: 이 플랫폼에서는 방화벽 규칙이 효과가 없습니다</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_machine_settings.cpp" line="100"/>
        <source>no interface %1 in the capture helper&apos;s network namespace</source>
        <translation>캡처 도우미의 네트워크 네임스페이스에 인터페이스 %1이(가) 없습니다</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_machine_settings.cpp" line="110"/>
        <location filename="../../helper/capture_helper_machine_settings.cpp" line="289"/>
        <location filename="../../platform/interface_metrics.cpp" line="142"/>
        <location filename="../../platform/interface_metrics.cpp" line="160"/>
        <source>reading the default routes failed: %1 (%2)</source>
        <translation>기본 경로를 읽지 못했습니다: %1 (%2)</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_machine_settings.cpp" line="130"/>
        <source>the default routes of interface %1: %2</source>
        <translation>인터페이스 %1의 기본 경로: %2</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_machine_settings.cpp" line="188"/>
        <source>no interface &quot;%1&quot; in the capture helper&apos;s network namespace</source>
        <translation>캡처 도우미의 네트워크 네임스페이스에 인터페이스 &quot;%1&quot;이(가) 없습니다</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_machine_settings.cpp" line="194"/>
        <location filename="../../helper/capture_helper_machine_settings.cpp" line="201"/>
        <source>Energy-Efficient Ethernet of %1: %2</source>
        <translation>%1의 Energy-Efficient Ethernet: %2</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_machine_settings.cpp" line="216"/>
        <source>switching Energy-Efficient Ethernet of %1: %2</source>
        <translation>%1의 Energy-Efficient Ethernet 전환: %2</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_machine_settings.cpp" line="321"/>
        <location filename="../../helper/helper_record_tools.cpp" line="166"/>
        <source>restoring Energy-Efficient Ethernet of %1: %2</source>
        <translation>%1의 Energy-Efficient Ethernet 복원: %2</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_machine_settings.cpp" line="340"/>
        <source>this capture helper changes no machine-wide setting</source>
        <translation>이 캡처 도우미는 시스템 전체 설정을 바꾸지 않습니다</translation>
    </message>
    <message>
        <location filename="../../platform/interface_metrics.cpp" line="178"/>
        <source>the default route through %1 uses a nexthop object, which a new metric would lose: it is left as it is</source>
        <translation>%1을(를) 거치는 기본 경로는 새 메트릭이 잃게 될 nexthop 객체를 사용합니다: 그대로 둡니다</translation>
    </message>
    <message>
        <location filename="../../platform/interface_metrics.cpp" line="185"/>
        <source>the default route through %1 expires (learned from a router&apos;s advertisements), which a new metric would lose: it is left as it is</source>
        <translation>%1을(를) 거치는 기본 경로는 만료됩니다(라우터 광고에서 얻음). 새 메트릭은 이를 잃게 됩니다: 그대로 둡니다</translation>
    </message>
    <message>
        <location filename="../../platform/interface_metrics.cpp" line="203"/>
        <source>adding the route failed: %1 (%2)</source>
        <translation>경로를 추가하지 못했습니다: %1 (%2)</translation>
    </message>
    <message>
        <location filename="../../platform/interface_metrics.cpp" line="209"/>
        <source>removing the old route failed: %1 (%2)</source>
        <translation>이전 경로를 제거하지 못했습니다: %1 (%2)</translation>
    </message>
    <message>
        <location filename="../../platform/network_interface_list.cpp" line="269"/>
        <source>the address dump failed: %1</source>
        <translation>주소 목록을 읽지 못했습니다: %1</translation>
    </message>
    <message>
        <location filename="../../platform/output_file.cpp" line="29"/>
        <source>it is a symbolic link</source>
        <translation>심볼릭 링크입니다</translation>
    </message>
    <message>
        <location filename="../../platform/output_file.cpp" line="30"/>
        <location filename="../../platform/output_file.cpp" line="39"/>
        <source>it is not a regular file</source>
        <translation>일반 파일이 아닙니다</translation>
    </message>
    <message>
        <location filename="../../platform/output_file.cpp" line="42"/>
        <source>it belongs to another user</source>
        <translation>다른 사용자의 것입니다</translation>
    </message>
    <message>
        <location filename="../../platform/owner_lock.cpp" line="192"/>
        <source>held by user %1 (uid %2), pid %3</source>
        <translation>사용자 %1(uid %2), pid %3이(가) 잡고 있습니다</translation>
    </message>
    <message>
        <location filename="../../platform/owner_lock.cpp" line="195"/>
        <source>held by uid %1, pid %2</source>
        <translation>uid %1, pid %2이(가) 잡고 있습니다</translation>
    </message>
    <message>
        <location filename="../../platform/owner_lock.cpp" line="211"/>
        <source>the owner lock&apos;s name is too long</source>
        <translation>소유자 잠금의 이름이 너무 깁니다</translation>
    </message>
    <message>
        <location filename="../../platform/owner_lock.cpp" line="229"/>
        <source>taking the owner lock needs the CAP_NET_ADMIN capability</source>
        <translation>소유자 잠금을 잡으려면 CAP_NET_ADMIN 권한이 필요합니다</translation>
    </message>
    <message>
        <location filename="../../platform/owner_lock.cpp" line="232"/>
        <source>another instance holds it</source>
        <translation>다른 인스턴스가 잡고 있습니다</translation>
    </message>
    <message>
        <location filename="../../platform/package_signature.cpp" line="40"/>
        <source>not a regular file</source>
        <translation>일반 파일이 아님</translation>
    </message>
    <message>
        <location filename="../../platform/package_signature.cpp" line="105"/>
        <source>the signature is not an Ed25519 signature</source>
        <translation>서명이 Ed25519 서명이 아닙니다</translation>
    </message>
    <message>
        <location filename="../../platform/package_signature.cpp" line="110"/>
        <source>the publisher&apos;s key is not a PEM public key</source>
        <translation>게시자의 키가 PEM 공개 키가 아닙니다</translation>
    </message>
    <message>
        <location filename="../../platform/package_signature.cpp" line="113"/>
        <source>the publisher&apos;s key is not an Ed25519 key</source>
        <translation>게시자의 키가 Ed25519 키가 아닙니다</translation>
    </message>
    <message>
        <location filename="../../platform/package_signature.cpp" line="117"/>
        <source>the package cannot be read: %1</source>
        <translation>패키지를 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <location filename="../../platform/package_signature.cpp" line="122"/>
        <source>the signature cannot be checked</source>
        <translation>서명을 확인할 수 없습니다</translation>
    </message>
    <message>
        <location filename="../../platform/package_signature.cpp" line="126"/>
        <source>the signature does not match the publisher&apos;s key</source>
        <translation>서명이 게시자의 키와 일치하지 않습니다</translation>
    </message>
    <message>
        <location filename="../../platform/power_profiles_daemon.cpp" line="30"/>
        <source>the power-profiles daemon answered ActiveProfile with no text</source>
        <translation>power-profiles 데몬이 ActiveProfile에 텍스트 없이 응답했습니다</translation>
    </message>
    <message>
        <location filename="../../platform/power_profiles_daemon.cpp" line="46"/>
        <source>the system bus is not connected</source>
        <translation>시스템 버스가 연결되어 있지 않습니다</translation>
    </message>
    <message>
        <location filename="../../platform/route_dump.cpp" line="173"/>
        <source>a datagram after the end of the dump</source>
        <translation>덤프가 끝난 뒤의 데이터그램</translation>
    </message>
    <message>
        <location filename="../../platform/route_dump.cpp" line="178"/>
        <location filename="../../platform/route_dump.cpp" line="182"/>
        <source>a truncated netlink message</source>
        <translation>잘린 netlink 메시지</translation>
    </message>
    <message>
        <location filename="../../platform/route_dump.cpp" line="186"/>
        <source>a netlink message of another request (sequence %1)</source>
        <translation>다른 요청의 netlink 메시지(순번 %1)</translation>
    </message>
    <message>
        <location filename="../../platform/route_dump.cpp" line="191"/>
        <source>the route dump was interrupted by a change</source>
        <translation>경로 덤프가 변경으로 중단되었습니다</translation>
    </message>
    <message>
        <location filename="../../platform/route_dump.cpp" line="201"/>
        <source>the route dump failed, error %1</source>
        <translation>경로 덤프가 실패했습니다. 오류 %1</translation>
    </message>
    <message>
        <location filename="../../platform/route_dump.cpp" line="209"/>
        <source>data after the end of the dump</source>
        <translation>덤프가 끝난 뒤의 데이터</translation>
    </message>
    <message>
        <location filename="../../platform/route_dump.cpp" line="212"/>
        <source>a truncated netlink error</source>
        <translation>잘린 netlink 오류</translation>
    </message>
    <message>
        <location filename="../../platform/route_dump.cpp" line="216"/>
        <source>the route dump was refused, error %1</source>
        <translation>경로 덤프가 거부되었습니다. 오류 %1</translation>
    </message>
    <message>
        <location filename="../../platform/route_dump.cpp" line="224"/>
        <source>a truncated route message</source>
        <translation>잘린 경로 메시지</translation>
    </message>
    <message>
        <location filename="../../platform/runtime_directory.cpp" line="26"/>
        <source>%1 is not a directory</source>
        <translation>%1은(는) 폴더가 아닙니다</translation>
    </message>
    <message>
        <location filename="../../platform/runtime_directory.cpp" line="30"/>
        <source>%1 belongs to another user</source>
        <translation>%1은(는) 다른 사용자의 것입니다</translation>
    </message>
    <message>
        <location filename="../../platform/runtime_directory.cpp" line="34"/>
        <source>%1 can be changed by other users</source>
        <translation>다른 사용자가 %1을(를) 바꿀 수 있습니다</translation>
    </message>
    <message>
        <location filename="../../platform/runtime_directory.cpp" line="76"/>
        <source>Refused the runtime folder: %1</source>
        <translation>런타임 폴더를 거부했습니다: %1</translation>
    </message>
    <message>
        <location filename="../../platform/runtime_directory.cpp" line="84"/>
        <source>%1 is not an absolute path</source>
        <translation>%1은(는) 절대 경로가 아닙니다</translation>
    </message>
    <message>
        <location filename="../../platform/termination_signals.cpp" line="61"/>
        <source>the termination signals are already taken</source>
        <translation>종료 시그널을 이미 다른 곳에서 받고 있습니다</translation>
    </message>
    <message>
        <location filename="../../platform/tun_device_rights.cpp" line="141"/>
        <source>an administrator makes it for you with &quot;sudo ip tuntap add mode tun user %1 name %2&quot; and &quot;sudo ip link set %2 up&quot;</source>
        <translation>관리자가 &quot;sudo ip tuntap add mode tun user %1 name %2&quot;와 &quot;sudo ip link set %2 up&quot;으로 만들어 줍니다</translation>
    </message>
    <message>
        <location filename="../../platform/tun_device_rights.cpp" line="149"/>
        <source>there is no TUN device %1 and only an administrator can make one: %2</source>
        <translation>TUN 장치 %1이(가) 없으며 관리자만 만들 수 있습니다: %2</translation>
    </message>
    <message>
        <location filename="../../platform/tun_device_rights.cpp" line="156"/>
        <source>cannot read the network device %1</source>
        <translation>네트워크 장치 %1을(를) 읽을 수 없습니다</translation>
    </message>
    <message>
        <location filename="../../platform/tun_device_rights.cpp" line="159"/>
        <source>%1 is not a TUN device</source>
        <translation>%1은(는) TUN 장치가 아닙니다</translation>
    </message>
    <message>
        <location filename="../../platform/tun_device_rights.cpp" line="164"/>
        <source>the TUN device %1 is not this user&apos;s: %2 (after &quot;sudo ip tuntap del mode tun name %1&quot;)</source>
        <translation>TUN 장치 %1은(는) 이 사용자의 것이 아닙니다: %2 (&quot;sudo ip tuntap del mode tun name %1&quot; 다음에)</translation>
    </message>
    <message>
        <location filename="../../platform/tun_device_rights.cpp" line="170"/>
        <source>the TUN device %1 has an MTU of %2, not %3: an administrator runs &quot;sudo ip link set %1 mtu %3&quot;</source>
        <translation>TUN 장치 %1의 MTU는 %3이 아니라 %2입니다: 관리자가 &quot;sudo ip link set %1 mtu %3&quot;을 실행합니다</translation>
    </message>
    <message>
        <location filename="../../platform/tun_device_rights.cpp" line="177"/>
        <source>the TUN device %1 is down: an administrator runs &quot;sudo ip link set %1 up&quot;</source>
        <translation>TUN 장치 %1이(가) 꺼져 있습니다: 관리자가 &quot;sudo ip link set %1 up&quot;을 실행합니다</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="73"/>
        <source>MTU of %1</source>
        <translation>%1의 MTU</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="85"/>
        <source>queue length of %1</source>
        <translation>%1의 대기열 길이</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="89"/>
        <source>flags of %1</source>
        <translation>%1의 플래그</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="93"/>
        <source>bringing up %1</source>
        <translation>%1 켜기</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="126"/>
        <source>TUN device %1</source>
        <translation>TUN 장치 %1</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="151"/>
        <source>line %1</source>
        <translation>%1번째 줄</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="154"/>
        <source>%1: expected NAME = VALUE</source>
        <translation>%1: NAME = VALUE 형식이어야 합니다</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="162"/>
        <source>%1: unknown setting &quot;%2&quot;</source>
        <translation>%1: 알 수 없는 설정 &quot;%2&quot;</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="165"/>
        <source>%1: %2 is set twice</source>
        <translation>%1: %2이(가) 두 번 설정되었습니다</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="168"/>
        <source>%1: &quot;%2&quot; is not a network device name</source>
        <translation>%1: &quot;%2&quot;은(는) 네트워크 장치 이름이 아닙니다</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="174"/>
        <source>both stack_device and wire_device are needed</source>
        <translation>stack_device와 wire_device가 모두 필요합니다</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="177"/>
        <source>stack_device and wire_device must differ</source>
        <translation>stack_device와 wire_device는 달라야 합니다</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="185"/>
        <source>cannot read %1</source>
        <translation>%1을(를) 읽을 수 없습니다</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="193"/>
        <source>%1 is too long for a configuration</source>
        <translation>%1은(는) 설정 파일로는 너무 깁니다</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="208"/>
        <source>the TUN pair needs two different device names</source>
        <translation>TUN 쌍에는 서로 다른 장치 이름 두 개가 필요합니다</translation>
    </message>
    <message>
        <location filename="../../platform/tun_pair_packet_driver.cpp" line="231"/>
        <source>forwarding thread: %1</source>
        <translation>전달 스레드: %1</translation>
    </message>
    <message>
        <location filename="../../platform/network_adapters.cpp" line="98"/>
        <source>%1: no network device of this network namespace</source>
        <translation>%1: 이 네트워크 네임스페이스의 네트워크 장치가 아닙니다</translation>
    </message>
    <message>
        <location filename="../../platform/network_adapters.cpp" line="114"/>
        <source>%1: %2 shows another network namespace&apos;s device of that name</source>
        <translation>%1: %2에 다른 네트워크 네임스페이스의 같은 이름 장치가 보입니다</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_service.cpp" line="361"/>
        <source>the program left more than %1 of the capture helper&apos;s events unanswered</source>
        <translation>프로그램이 캡처 도우미의 이벤트 %1개 이상에 응답하지 않았습니다</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_service.cpp" line="403"/>
        <location filename="../../helper/capture_helper_service.cpp" line="649"/>
        <source>a message for no waiting event, or one that does not read</source>
        <translation>대기 중인 이벤트가 없는 메시지이거나 읽을 수 없는 메시지입니다</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_service.cpp" line="494"/>
        <source>the capture already runs</source>
        <translation>캡처가 이미 실행 중입니다</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_service.cpp" line="502"/>
        <location filename="../../helper/capture_helper_service.cpp" line="674"/>
        <source>the capture helper acts only for user %1, not %2</source>
        <translation>캡처 도우미는 사용자 %2이(가) 아닌 %1만을 위해 동작합니다</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_service.cpp" line="667"/>
        <source>a message of type %1 that is no request or does not read</source>
        <translation>요청이 아니거나 읽을 수 없는 유형 %1의 메시지입니다</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_service.cpp" line="683"/>
        <source>a request before the hello</source>
        <translation>인사 전에 온 요청입니다</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_service.cpp" line="745"/>
        <source>poll failed: %1</source>
        <translation>poll 실패: %1</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_service.cpp" line="750"/>
        <source>asked to stop</source>
        <translation>중지 요청을 받았습니다</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_service.cpp" line="773"/>
        <source>a message larger than %1 bytes</source>
        <translation>%1바이트보다 큰 메시지입니다</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_shaping.cpp" line="116"/>
        <source>the capture&apos;s own traffic control runs</source>
        <translation>캡처 자체의 트래픽 제어가 실행 중입니다</translation>
    </message>
    <message>
        <location filename="../../helper/capture_helper_shaping.cpp" line="117"/>
        <source>traffic control is open already</source>
        <translation>트래픽 제어가 이미 열려 있습니다</translation>
    </message>
    <message>
        <location filename="../../helper/conntrack_entries.cpp" line="115"/>
        <source>deleting a connection-tracking entry: %1</source>
        <translation>연결 추적 항목 삭제: %1</translation>
    </message>
    <message>
        <location filename="../../helper/conntrack_entries.cpp" line="134"/>
        <source>deleting connection-tracking entries: %1</source>
        <translation>연결 추적 항목들 삭제: %1</translation>
    </message>
    <message>
        <location filename="../../helper/conntrack_entries.cpp" line="163"/>
        <source>reading a connection-tracking entry: %1</source>
        <translation>연결 추적 항목 읽기: %1</translation>
    </message>
    <message>
        <location filename="../../helper/conntrack_entries.cpp" line="179"/>
        <source>clearing a connection-tracking entry&apos;s mark: %1</source>
        <translation>연결 추적 항목의 표시 지우기: %1</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record_tools.cpp" line="127"/>
        <source>reading the default routes failed (%1)</source>
        <translation>기본 경로를 읽지 못했습니다 (%1)</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record_tools.cpp" line="250"/>
        <source>&quot;%1&quot; is no table of the capture</source>
        <translation>&quot;%1&quot;은(는) 캡처의 테이블이 아닙니다</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record_tools.cpp" line="306"/>
        <source>queue %1 is no queue of the capture for user %2</source>
        <translation>큐 %1은(는) 사용자 %2의 캡처 큐가 아닙니다</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record_tools.cpp" line="344"/>
        <location filename="../../helper/tc_flow_control.cpp" line="177"/>
        <source>the tc and ip tools of iproute2 are not installed</source>
        <translation>iproute2의 tc 및 ip 도구가 설치되어 있지 않습니다</translation>
    </message>
    <message>
        <location filename="../../helper/helper_supervisor.cpp" line="173"/>
        <source>the capture helper has no supervisor to hold &quot;%1&quot;</source>
        <translation>캡처 도우미에 &quot;%1&quot;을(를) 보유할 감독자가 없습니다</translation>
    </message>
    <message>
        <location filename="../../helper/helper_supervisor.cpp" line="177"/>
        <source>no lock may be named &quot;%1&quot;</source>
        <translation>잠금 이름으로 &quot;%1&quot;을(를) 쓸 수 없습니다</translation>
    </message>
    <message>
        <location filename="../../helper/helper_supervisor.cpp" line="181"/>
        <source>the capture helper&apos;s supervisor has ended</source>
        <translation>캡처 도우미의 감독자가 종료되었습니다</translation>
    </message>
    <message>
        <location filename="../../helper/helper_supervisor.cpp" line="189"/>
        <source>the capture helper&apos;s supervisor did not answer</source>
        <translation>캡처 도우미의 감독자가 응답하지 않았습니다</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_flow_control.cpp" line="28"/>
        <source>no network device is chosen for bandwidth control</source>
        <translation>대역폭 제어에 선택된 네트워크 장치가 없습니다</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_flow_datagrams.cpp" line="124"/>
        <source>raw sockets for posted datagrams (CAP_NET_RAW): %1</source>
        <translation>전송할 데이터그램용 raw 소켓 (CAP_NET_RAW): %1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_flow_datagrams.cpp" line="136"/>
        <source>eventfd, timerfd: %1</source>
        <translation>eventfd, timerfd: %1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_flow_driver.cpp" line="86"/>
        <source>another instance holds the capture (the nftables tables &quot;%1&quot;): %2</source>
        <translation>다른 인스턴스가 캡처를 보유하고 있습니다 (nftables 테이블 &quot;%1&quot;): %2</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_flow_driver.cpp" line="139"/>
        <source>%1 and &quot;%2&quot;</source>
        <translation>%1 및 &quot;%2&quot;</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_flow_driver.cpp" line="146"/>
        <source>the nftables tables %1 that the capture needs are already there, and no record of the capture helper&apos;s holds them: Quorvel neither takes nor removes them (remove them with %2 to capture here)</source>
        <translation>캡처에 필요한 nftables 테이블 %1이(가) 이미 있고 캡처 도우미의 기록에는 없습니다: Quorvel은 이를 가져가거나 제거하지 않습니다 (여기서 캡처하려면 %2(으)로 제거하세요)</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_flow_driver.cpp" line="152"/>
        <source>the nftables table %1 that the capture needs is already there, and no record of the capture helper&apos;s holds it: Quorvel neither takes nor removes it (remove it with %2 to capture here)</source>
        <translation>캡처에 필요한 nftables 테이블 %1이(가) 이미 있고 캡처 도우미의 기록에는 없습니다: Quorvel은 이를 가져가거나 제거하지 않습니다 (여기서 캡처하려면 %2(으)로 제거하세요)</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_flow_driver.cpp" line="182"/>
        <source>queue %1: %2</source>
        <translation>큐 %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_flow_driver.cpp" line="184"/>
        <source>other programs have bound every netfilter queue the capture may use (%1)</source>
        <translation>캡처가 쓸 수 있는 모든 netfilter 큐를 다른 프로그램이 사용 중입니다 (%1)</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_probe.cpp" line="95"/>
        <location filename="../../helper/netfilter_ruleset.cpp" line="214"/>
        <source>the nftables library did not start</source>
        <translation>nftables 라이브러리가 시작되지 않았습니다</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_probe.cpp" line="107"/>
        <source>nf_tables refused the table</source>
        <translation>nf_tables가 테이블을 거부했습니다</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_probe.cpp" line="116"/>
        <source>the flow filter needs root or the CAP_NET_ADMIN and CAP_NET_RAW capabilities</source>
        <translation>흐름 필터에는 root 또는 CAP_NET_ADMIN 및 CAP_NET_RAW 권한이 필요합니다</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_probe.cpp" line="121"/>
        <source>the kernel has no netfilter user-space queue (nfnetlink_queue)</source>
        <translation>커널에 netfilter 사용자 공간 큐(nfnetlink_queue)가 없습니다</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_probe.cpp" line="123"/>
        <source>the netfilter user-space queue does not answer: %1</source>
        <translation>netfilter 사용자 공간 큐가 응답하지 않습니다: %1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_probe.cpp" line="129"/>
        <source>the kernel&apos;s nf_tables has no NFQUEUE target (nft_compat, xt_NFQUEUE)</source>
        <translation>커널의 nf_tables에 NFQUEUE 대상이 없습니다 (nft_compat, xt_NFQUEUE)</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_probe.cpp" line="131"/>
        <source>nf_tables&apos; compatibility layer does not answer: %1</source>
        <translation>nf_tables 호환 계층이 응답하지 않습니다: %1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_probe.cpp" line="137"/>
        <source>the kernel&apos;s nf_tables lacks connection tracking or NAT: %1</source>
        <translation>커널의 nf_tables에 연결 추적 또는 NAT가 없습니다: %1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_queue.cpp" line="85"/>
        <source>eventfd: %1</source>
        <translation>eventfd: %1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_queue.cpp" line="89"/>
        <source>netfilter queue socket: %1</source>
        <translation>netfilter 큐 소켓: %1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_queue.cpp" line="111"/>
        <source>binding the netfilter queue: %1</source>
        <translation>netfilter 큐 바인딩: %1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_queue.cpp" line="128"/>
        <source>configuring the netfilter queue: %1</source>
        <translation>netfilter 큐 구성: %1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_ruleset.cpp" line="69"/>
        <location filename="../../helper/netfilter_ruleset.cpp" line="76"/>
        <location filename="../../helper/netfilter_ruleset.cpp" line="83"/>
        <location filename="../../helper/netfilter_ruleset.cpp" line="505"/>
        <source>out of memory</source>
        <translation>메모리가 부족합니다</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_ruleset.cpp" line="111"/>
        <location filename="../../helper/netfilter_ruleset.cpp" line="490"/>
        <source>netfilter socket: %1</source>
        <translation>netfilter 소켓: %1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_ruleset.cpp" line="115"/>
        <source>sending the queue rule: %1</source>
        <translation>큐 규칙 전송: %1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_ruleset.cpp" line="122"/>
        <source>the queue rule: %1</source>
        <translation>큐 규칙: %1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_ruleset.cpp" line="222"/>
        <source>nftables refused: %1</source>
        <translation>nftables가 거부했습니다: %1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_ruleset.cpp" line="534"/>
        <source>sending a set element: %1</source>
        <translation>집합 요소 전송: %1</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_ruleset.cpp" line="540"/>
        <source>adding an element of %1: %2</source>
        <translation>%1 요소 추가: %2</translation>
    </message>
    <message>
        <location filename="../../helper/netfilter_ruleset.cpp" line="541"/>
        <source>deleting an element of %1: %2</source>
        <translation>%1 요소 삭제: %2</translation>
    </message>
    <message>
        <location filename="../../helper/socket_close_events.cpp" line="34"/>
        <source>socket diagnostics: %1</source>
        <translation>소켓 진단: %1</translation>
    </message>
    <message>
        <location filename="../../helper/socket_close_events.cpp" line="47"/>
        <source>listening for socket closes: %1</source>
        <translation>소켓 닫힘 수신: %1</translation>
    </message>
    <message>
        <location filename="../../helper/tc_flow_control.cpp" line="149"/>
        <location filename="../../platform/helper_client/helper_traffic_control.cpp" line="49"/>
        <source>&quot;%1&quot; is not a network device name</source>
        <translation>&quot;%1&quot;은(는) 네트워크 장치 이름이 아닙니다</translation>
    </message>
    <message>
        <location filename="../../helper/tc_flow_control.cpp" line="153"/>
        <source>the loopback device is never shaped</source>
        <translation>루프백 장치는 속도를 제한하지 않습니다</translation>
    </message>
    <message>
        <location filename="../../helper/tc_flow_control.cpp" line="157"/>
        <location filename="../../helper/tc_flow_control.cpp" line="163"/>
        <source>there is no network device &quot;%1&quot;</source>
        <translation>네트워크 장치 &quot;%1&quot;이(가) 없습니다</translation>
    </message>
    <message>
        <location filename="../../helper/tc_flow_control.cpp" line="168"/>
        <source>&quot;%1&quot; carries the download side of another device&apos;s shaping and is never shaped itself</source>
        <translation>&quot;%1&quot;은(는) 다른 장치 속도 제한의 다운로드 쪽을 맡고 있어 자체는 제한하지 않습니다</translation>
    </message>
    <message>
        <location filename="../../helper/tc_flow_control.cpp" line="173"/>
        <source>configuring traffic control needs the CAP_NET_ADMIN capability</source>
        <translation>트래픽 제어를 구성하려면 CAP_NET_ADMIN 권한이 필요합니다</translation>
    </message>
    <message>
        <location filename="../../helper/tc_flow_control.cpp" line="185"/>
        <source>another instance holds the traffic control of &quot;%1&quot;: %2</source>
        <translation>다른 인스턴스가 &quot;%1&quot;의 트래픽 제어를 보유하고 있습니다: %2</translation>
    </message>
    <message>
        <location filename="../../helper/tc_flow_control.cpp" line="205"/>
        <source>cannot read the qdiscs of &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot;의 qdisc를 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <location filename="../../helper/tc_flow_control.cpp" line="219"/>
        <source>&quot;%1&quot; already carries a root qdisc (%2 %3) that Quorvel did not make: its traffic is shaped by someone else, so Quorvel leaves it alone (remove it with &quot;sudo tc qdisc del dev %1 root&quot; to shape here)</source>
        <translation>&quot;%1&quot;에는 Quorvel이 만들지 않은 루트 qdisc(%2 %3)가 이미 있습니다: 다른 곳에서 트래픽을 제한하고 있으므로 Quorvel은 건드리지 않습니다 (여기서 제한하려면 &quot;sudo tc qdisc del dev %1 root&quot;로 제거하세요)</translation>
    </message>
    <message>
        <location filename="../../helper/tc_flow_control.cpp" line="224"/>
        <source>&quot;%1&quot; already carries an ingress qdisc (%2 %3) that Quorvel did not make: its traffic is shaped by someone else, so Quorvel leaves it alone (remove it with &quot;sudo tc qdisc del dev %1 ingress&quot; to shape here)</source>
        <translation>&quot;%1&quot;에는 Quorvel이 만들지 않은 수신 qdisc(%2 %3)가 이미 있습니다: 다른 곳에서 트래픽을 제한하고 있으므로 Quorvel은 건드리지 않습니다 (여기서 제한하려면 &quot;sudo tc qdisc del dev %1 ingress&quot;로 제거하세요)</translation>
    </message>
    <message>
        <location filename="../../helper/tc_flow_control.cpp" line="234"/>
        <source>the network device &quot;%1&quot; that shaping &quot;%2&quot; needs already exists, made by someone else: Quorvel neither takes nor removes it (remove it with &quot;sudo ip link del dev %1&quot; to shape here)</source>
        <translation>&quot;%2&quot; 제한에 필요한 네트워크 장치 &quot;%1&quot;을(를) 다른 곳에서 이미 만들었습니다: Quorvel은 이를 가져가거나 제거하지 않습니다 (여기서 제한하려면 &quot;sudo ip link del dev %1&quot;로 제거하세요)</translation>
    </message>
    <message>
        <location filename="../../helper/tc_output.cpp" line="100"/>
        <location filename="../../helper/tc_output.cpp" line="126"/>
        <source>line %1: class without a byte count</source>
        <translation>%1행: 바이트 수가 없는 클래스</translation>
    </message>
    <message>
        <location filename="../../helper/tc_output.cpp" line="106"/>
        <source>line %1: unreadable class line</source>
        <translation>%1행: 읽을 수 없는 클래스 줄</translation>
    </message>
    <message>
        <location filename="../../helper/tc_output.cpp" line="115"/>
        <source>line %1: unreadable byte count</source>
        <translation>%1행: 읽을 수 없는 바이트 수</translation>
    </message>
    <message>
        <location filename="../../helper/tc_output.cpp" line="118"/>
        <source>line %1: byte count without a class</source>
        <translation>%1행: 클래스가 없는 바이트 수</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="118"/>
        <source>the capture helper did not answer within %1 s</source>
        <translation>캡처 도우미가 %1초 안에 응답하지 않았습니다</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="120"/>
        <source>the capture helper did not answer within %1 ms</source>
        <translation>캡처 도우미가 %1ms 안에 응답하지 않았습니다</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="216"/>
        <source>the capture helper (process %1) did not end within %2 s of its program leaving; it is left to its supervisor</source>
        <translation>캡처 도우미(프로세스 %1)가 프로그램 종료 후 %2초 안에 끝나지 않았습니다. 감독 프로세스에 맡깁니다</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="249"/>
        <source>the capture helper did not end this program&apos;s connection within %1 s of its leaving; it is left to the service</source>
        <translation>캡처 도우미가 이 프로그램 종료 후 %1초 안에 연결을 끝내지 않았습니다. 서비스에 맡깁니다</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="262"/>
        <source>you are not a member of the group &quot;%1&quot;, whose members may capture: run &quot;sudo usermod -aG %1 %2&quot;, then log in again</source>
        <translation>캡처할 수 있는 그룹 &quot;%1&quot;의 구성원이 아닙니다: &quot;sudo usermod -aG %1 %2&quot;을(를) 실행한 뒤 다시 로그인하세요</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="293"/>
        <source>the capture helper service is not running: start it with &quot;sudo systemctl start quorvel-capture-helper.socket&quot;</source>
        <translation>캡처 도우미 서비스가 실행 중이 아닙니다: &quot;sudo systemctl start quorvel-capture-helper.socket&quot;으로 시작하세요</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="296"/>
        <source>the capture helper service is not running: start it with &quot;sudo %1 --listen %2&quot;</source>
        <translation>캡처 도우미 서비스가 실행 중이 아닙니다: &quot;sudo %1 --listen %2&quot;(으)로 시작하세요</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="336"/>
        <source>the capture helper&apos;s socket %1 may not be used by this user: %2</source>
        <translation>이 사용자는 캡처 도우미의 소켓 %1을(를) 사용할 수 없습니다: %2</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="341"/>
        <source>the capture helper takes no more callers now (its socket %1 is full): try again later</source>
        <translation>캡처 도우미가 지금은 호출을 더 받지 않습니다(소켓 %1이(가) 가득 참): 나중에 다시 시도하세요</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="346"/>
        <source>cannot reach the capture helper at %1: %2</source>
        <translation>%1의 캡처 도우미에 연결할 수 없습니다: %2</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="359"/>
        <source>the capture helper&apos;s socket path &quot;%1&quot; is no Unix socket path</source>
        <translation>캡처 도우미의 소켓 경로 &quot;%1&quot;은(는) Unix 소켓 경로가 아닙니다</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="381"/>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="398"/>
        <location filename="../../platform/helper_client/helper_machine_settings.cpp" line="134"/>
        <location filename="../../platform/helper_client/helper_traffic_control.cpp" line="72"/>
        <source>the capture helper refused the program: %1</source>
        <translation>캡처 도우미가 프로그램을 거부했습니다: %1</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="397"/>
        <location filename="../../platform/helper_client/helper_machine_settings.cpp" line="136"/>
        <source>the capture helper refused the program</source>
        <translation>캡처 도우미가 프로그램을 거부했습니다</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="405"/>
        <source>the capture helper did not answer</source>
        <translation>캡처 도우미가 응답하지 않았습니다</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="406"/>
        <source>the capture helper did not answer: %1</source>
        <translation>캡처 도우미가 응답하지 않았습니다: %1</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="414"/>
        <source>the capture helper gave an answer that does not read</source>
        <translation>캡처 도우미가 읽을 수 없는 응답을 보냈습니다</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/helper_flow_driver.cpp" line="231"/>
        <location filename="../../platform/helper_client/helper_machine_settings.cpp" line="164"/>
        <source>the capture helper ended the conversation: %1</source>
        <translation>캡처 도우미가 대화를 끝냈습니다: %1</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/helper_flow_driver.cpp" line="230"/>
        <location filename="../../platform/helper_client/helper_machine_settings.cpp" line="166"/>
        <location filename="../../platform/helper_client/helper_traffic_control.cpp" line="75"/>
        <source>the capture helper ended the conversation</source>
        <translation>캡처 도우미가 대화를 끝냈습니다</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/helper_flow_driver.cpp" line="220"/>
        <location filename="../../platform/helper_client/helper_machine_settings.cpp" line="173"/>
        <location filename="../../platform/helper_client/helper_traffic_control.cpp" line="103"/>
        <source>the capture helper&apos;s answer does not read</source>
        <translation>캡처 도우미의 응답을 읽을 수 없습니다</translation>
    </message>
    <message>
        <location filename="../../platform/helper_client/helper_traffic_control.cpp" line="52"/>
        <source>more network devices than traffic control takes</source>
        <translation>트래픽 제어가 받을 수 있는 것보다 네트워크 장치가 많습니다</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="161"/>
        <source>&quot;%1&quot; is no name the capture helper records</source>
        <translation>&quot;%1&quot;은(는) 캡처 도우미가 기록하는 이름이 아닙니다</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="173"/>
        <source>not a plain file</source>
        <translation>일반 파일이 아닙니다</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="176"/>
        <source>owned by user %1, not the capture helper&apos;s %2</source>
        <translation>소유자가 사용자 %1이며 캡처 도우미의 %2이(가) 아닙니다</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="180"/>
        <source>others may read or write it</source>
        <translation>다른 사용자가 읽거나 쓸 수 있습니다</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="183"/>
        <source>it has other names</source>
        <translation>다른 이름이 있습니다</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="196"/>
        <source>%1: replaced while it was read</source>
        <translation>%1: 읽는 동안 교체되었습니다</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="315"/>
        <source>the capture helper&apos;s record folder %1 %2</source>
        <translation>캡처 도우미의 기록 폴더 %1: %2</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="320"/>
        <source>cannot be read: %1</source>
        <translation>읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="324"/>
        <source>is no folder</source>
        <translation>폴더가 아닙니다</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="328"/>
        <source>belongs to user %1, not to the capture helper&apos;s %2</source>
        <translation>사용자 %1의 것이며 캡처 도우미의 %2이(가) 아닙니다</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="333"/>
        <source>is open to others than its owner (it must be mode 0700)</source>
        <translation>소유자 외의 사용자에게 열려 있습니다(모드가 0700이어야 합니다)</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="338"/>
        <source>is in a folder others may write to</source>
        <translation>다른 사용자가 쓸 수 있는 폴더 안에 있습니다</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="347"/>
        <source>the capture helper cannot find its own program: %1</source>
        <translation>캡처 도우미가 자신의 프로그램을 찾을 수 없습니다: %1</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="366"/>
        <source>the capture helper cannot tell its network namespace: %1</source>
        <translation>캡처 도우미가 자신의 네트워크 네임스페이스를 알 수 없습니다: %1</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="372"/>
        <source>the capture helper cannot make its record in %1: %2</source>
        <translation>캡처 도우미가 %1에 기록을 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="379"/>
        <source>the capture helper cannot hold its record %1: %2</source>
        <translation>캡처 도우미가 기록 %1을(를) 잠글 수 없습니다: %2</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="402"/>
        <source>the capture helper&apos;s record is closed</source>
        <translation>캡처 도우미의 기록이 닫혀 있습니다</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="411"/>
        <source>the capture helper cannot read its record %1: %2</source>
        <translation>캡처 도우미가 기록 %1을(를) 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="416"/>
        <source>the capture helper&apos;s record of its changes has reached its limit of %1 bytes: it makes no more changes until it is started again</source>
        <translation>캡처 도우미의 변경 기록이 한도 %1바이트에 도달했습니다: 다시 시작할 때까지 더 이상 변경하지 않습니다</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="425"/>
        <source>the capture helper cannot write its record %1: %2</source>
        <translation>캡처 도우미가 기록 %1을(를) 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="436"/>
        <location filename="../../helper/helper_record.cpp" line="463"/>
        <source>&quot;%1&quot; is no gateway the capture helper records</source>
        <translation>&quot;%1&quot;은(는) 캡처 도우미가 기록하는 게이트웨이가 아닙니다</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="479"/>
        <source>&quot;%1&quot; is nothing the capture helper records</source>
        <translation>&quot;%1&quot;은(는) 캡처 도우미가 기록하는 항목이 아닙니다</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="501"/>
        <location filename="../../helper/helper_record.cpp" line="524"/>
        <source>&quot;%1&quot; is no mark the capture helper gives</source>
        <translation>&quot;%1&quot;은(는) 캡처 도우미가 부여하는 표시가 아닙니다</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="595"/>
        <source>the capture helper cannot open its record folder %1: %2</source>
        <translation>캡처 도우미가 기록 폴더 %1을(를) 열 수 없습니다: %2</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="603"/>
        <source>the capture helper cannot hold its record folder %1: %2</source>
        <translation>캡처 도우미가 기록 폴더 %1을(를) 잠글 수 없습니다: %2</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="609"/>
        <source>another capture helper has held the record folder %1 for over %2: a helper that is stopped or frozen (as its user&apos;s control group may be) keeps it until it goes on; start Quorvel again later</source>
        <translation>다른 캡처 도우미가 기록 폴더 %1을(를) %2 넘게 잡고 있습니다: 중지되었거나 멈춘 도우미(사용자의 제어 그룹이 멈출 수 있음)는 다시 진행될 때까지 이를 유지합니다. 나중에 Quorvel을 다시 시작하세요</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="632"/>
        <source>what an earlier capture helper changed could not be undone: the capture helper cannot read its record folder %1: %2</source>
        <translation>이전 캡처 도우미가 변경한 내용을 되돌릴 수 없습니다: 캡처 도우미가 기록 폴더 %1을(를) 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="636"/>
        <source>no network namespace</source>
        <translation>네트워크 네임스페이스 없음</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="677"/>
        <source>what an earlier capture helper changed could not be undone: %1</source>
        <translation>이전 캡처 도우미가 변경한 내용을 되돌릴 수 없습니다: %1</translation>
    </message>
    <message>
        <location filename="../../helper/helper_record.cpp" line="713"/>
        <location filename="../../helper/service_connections.cpp" line="66"/>
        <source>user %1 already runs %2 capture helpers, the most one user may at once: end another Quorvel first</source>
        <translation>사용자 %1이(가) 이미 캡처 도우미 %2개를 실행 중이며, 이는 한 사용자가 동시에 실행할 수 있는 최대치입니다: 먼저 다른 Quorvel을 종료하세요</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="44"/>
        <source>unlimited</source>
        <translation>무제한</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="53"/>
        <source>file size</source>
        <translation>파일 크기</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="54"/>
        <source>address space</source>
        <translation>주소 공간</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="55"/>
        <source>data size</source>
        <translation>데이터 크기</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="56"/>
        <source>stack size</source>
        <translation>스택 크기</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="57"/>
        <source>open files</source>
        <translation>열린 파일</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="59"/>
        <source>processes</source>
        <translation>프로세스</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="60"/>
        <source>processor time</source>
        <translation>프로세서 시간</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="65"/>
        <source>the capture helper cannot read its %1 limit: %2</source>
        <translation>캡처 도우미가 %1 한도를 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="85"/>
        <source>the capture helper cannot raise its %1 limit: %2</source>
        <translation>캡처 도우미가 %1 한도를 올릴 수 없습니다: %2</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="96"/>
        <source>the capture helper cannot set its timer slack: %1</source>
        <translation>캡처 도우미가 타이머 여유값을 설정할 수 없습니다: %1</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="102"/>
        <source>the capture helper was started under the idle scheduling policy, which would hold back the checks it makes on time, and cannot leave it: start Quorvel without it</source>
        <translation>캡처 도우미가 제때 하는 확인을 늦출 수 있는 idle 스케줄링 정책으로 시작되었고 이를 벗어날 수 없습니다: 이 정책 없이 Quorvel을 시작하세요</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="134"/>
        <source>the capture helper cannot drop the groups it was started with: %1</source>
        <translation>캡처 도우미가 시작될 때의 그룹을 버릴 수 없습니다: %1</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="140"/>
        <source>the capture helper was started at a nice value it cannot leave: start it at nice 0</source>
        <translation>캡처 도우미가 벗어날 수 없는 nice 값으로 시작되었습니다: nice 0으로 시작하세요</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="146"/>
        <source>the capture helper was started under a scheduling policy it cannot leave: start it under the normal one</source>
        <translation>캡처 도우미가 벗어날 수 없는 스케줄링 정책으로 시작되었습니다: 일반 정책으로 시작하세요</translation>
    </message>
    <message>
        <location filename="../../helper/inherited_process_state.cpp" line="154"/>
        <source>the capture helper cannot reset its I/O priority: %1</source>
        <translation>캡처 도우미가 I/O 우선순위를 재설정할 수 없습니다: %1</translation>
    </message>
    <message>
        <location filename="../../helper/main.cpp" line="80"/>
        <source>the capture helper holds no %1 (its systemd unit grants them; without systemd, root starts it: %2 --listen /run/quorvel/capture-helper.socket)</source>
        <translation>캡처 도우미에 %1이(가) 없습니다(systemd 유닛이 부여합니다. systemd가 없으면 root가 시작합니다: %2 --listen /run/quorvel/capture-helper.socket)</translation>
    </message>
    <message>
        <location filename="../../helper/main.cpp" line="89"/>
        <source>CAP_NET_ADMIN and CAP_NET_RAW capabilities</source>
        <translation>CAP_NET_ADMIN 및 CAP_NET_RAW 권한</translation>
    </message>
    <message>
        <location filename="../../helper/main.cpp" line="191"/>
        <source>CAP_NET_ADMIN capability</source>
        <translation>CAP_NET_ADMIN 권한</translation>
    </message>
    <message>
        <location filename="../../helper/main.cpp" line="253"/>
        <source>the capture helper cannot change to the root folder</source>
        <translation>캡처 도우미가 루트 폴더로 이동할 수 없습니다</translation>
    </message>
    <message>
        <location filename="../../helper/main.cpp" line="259"/>
        <source>the capture helper cannot open /dev/null</source>
        <translation>캡처 도우미가 /dev/null을 열 수 없습니다</translation>
    </message>
    <message>
        <location filename="../../helper/main.cpp" line="338"/>
        <source>the capture helper cannot watch its signals</source>
        <translation>캡처 도우미가 신호를 감시할 수 없습니다</translation>
    </message>
    <message>
        <location filename="../../helper/service_connections.cpp" line="60"/>
        <source>the capture helper already serves %1 connections, the most it serves at once: start Quorvel again later</source>
        <translation>캡처 도우미가 이미 연결 %1개를 처리 중이며, 이는 동시에 처리할 수 있는 최대치입니다: 나중에 Quorvel을 다시 시작하세요</translation>
    </message>
    <message>
        <location filename="../../helper/service_connections.cpp" line="89"/>
        <source>the capture helper cannot serve another connection now: start Quorvel again later</source>
        <translation>캡처 도우미가 지금은 다른 연결을 처리할 수 없습니다: 나중에 Quorvel을 다시 시작하세요</translation>
    </message>
    <message>
        <location filename="../../helper/service_connections.cpp" line="191"/>
        <source>the capture helper cannot tell who the caller is</source>
        <translation>캡처 도우미가 호출자가 누구인지 알 수 없습니다</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="55"/>
        <source>cannot look at %1: %2</source>
        <translation>%1을(를) 확인할 수 없습니다: %2</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="58"/>
        <source>%1 is there and is no socket: the capture helper replaces nothing but a stale socket of its own (remove it, or listen elsewhere)</source>
        <translation>%1이(가) 존재하며 소켓이 아닙니다: 캡처 도우미는 자신의 오래된 소켓만 교체합니다(제거하거나 다른 곳에서 수신하세요)</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="64"/>
        <source>another program already listens at %1 (a capture helper running already?): the capture helper leaves it alone</source>
        <translation>다른 프로그램이 이미 %1에서 수신 중입니다(캡처 도우미가 이미 실행 중인가요?): 캡처 도우미는 이를 건드리지 않습니다</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="70"/>
        <source>cannot remove the stale socket %1: %2</source>
        <translation>오래된 소켓 %1을(를) 제거할 수 없습니다: %2</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="84"/>
        <source>there is no group &quot;%1&quot; to give the capture helper&apos;s socket</source>
        <translation>캡처 도우미의 소켓을 줄 그룹 &quot;%1&quot;이(가) 없습니다</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="116"/>
        <source>the capture helper&apos;s socket must be given as an absolute path, not %1</source>
        <translation>캡처 도우미의 소켓은 %1이(가) 아닌 절대 경로로 지정해야 합니다</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="122"/>
        <source>the capture helper&apos;s socket path %1 is too long for a Unix socket</source>
        <translation>캡처 도우미의 소켓 경로 %1이(가) Unix 소켓에 너무 깁니다</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="136"/>
        <source>cannot make the folder of the capture helper&apos;s socket %1: %2</source>
        <translation>캡처 도우미 소켓의 폴더 %1을(를) 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="144"/>
        <location filename="../../platform/helper_client/capture_helper_launch.cpp" line="367"/>
        <source>cannot make the capture helper&apos;s socket: %1</source>
        <translation>캡처 도우미의 소켓을 만들 수 없습니다: %1</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="153"/>
        <location filename="../../helper/service_socket.cpp" line="169"/>
        <source>cannot listen at %1: %2</source>
        <translation>%1에서 수신할 수 없습니다: %2</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="157"/>
        <source>cannot look at the capture helper&apos;s socket %1: %2</source>
        <translation>캡처 도우미의 소켓 %1을(를) 확인할 수 없습니다: %2</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="163"/>
        <source>cannot give the capture helper&apos;s socket %1 to its group: %2</source>
        <translation>캡처 도우미의 소켓 %1을(를) 해당 그룹에 줄 수 없습니다: %2</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="178"/>
        <source>the capture helper was given no socket: start it with --listen PATH, or through its systemd socket unit</source>
        <translation>캡처 도우미에 소켓이 주어지지 않았습니다: --listen PATH로 시작하거나 systemd 소켓 유닛으로 시작하세요</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="182"/>
        <source>systemd passed the capture helper %1 sockets; it takes exactly one</source>
        <translation>systemd가 캡처 도우미에 소켓 %1개를 넘겼습니다. 정확히 하나만 받습니다</translation>
    </message>
    <message>
        <location filename="../../helper/service_socket.cpp" line="194"/>
        <source>the socket systemd passed the capture helper is no listening SOCK_SEQPACKET Unix socket (ListenSequentialPacket= in its socket unit)</source>
        <translation>systemd가 캡처 도우미에 넘긴 소켓이 수신 중인 SOCK_SEQPACKET Unix 소켓이 아닙니다(소켓 유닛의 ListenSequentialPacket=)</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/capture_helper_protocol.cpp" line="79"/>
        <source>a message of %1 bytes</source>
        <translation>%1바이트 메시지</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/capture_helper_protocol.cpp" line="91"/>
        <source>protocol version %1, not %2</source>
        <translation>프로토콜 버전 %1(%2 아님)</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/capture_helper_protocol.cpp" line="96"/>
        <source>unknown message type %1</source>
        <translation>알 수 없는 메시지 유형 %1</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/capture_helper_protocol.cpp" line="101"/>
        <source>a message that says %1 payload bytes and holds %2</source>
        <translation>페이로드가 %1바이트라고 하지만 %2바이트를 담은 메시지</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/helper_network_namespace.cpp" line="62"/>
        <source>cannot open this program&apos;s network namespace: %1</source>
        <translation>이 프로그램의 네트워크 네임스페이스를 열 수 없습니다: %1</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/helper_network_namespace.cpp" line="84"/>
        <source>cannot reach the capture helper: %1</source>
        <translation>캡처 도우미에 연결할 수 없습니다: %1</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/helper_network_namespace.cpp" line="94"/>
        <source>the capture helper cannot tell its own network namespace: %1</source>
        <translation>캡처 도우미가 자신의 네트워크 네임스페이스를 알 수 없습니다: %1</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/helper_network_namespace.cpp" line="99"/>
        <source>the program did not say which network namespace it runs in</source>
        <translation>프로그램이 어느 네트워크 네임스페이스에서 실행되는지 알리지 않았습니다</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/helper_network_namespace.cpp" line="111"/>
        <source>the program&apos;s first message could not be read: %1</source>
        <translation>프로그램의 첫 메시지를 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/helper_network_namespace.cpp" line="120"/>
        <source>the program did not begin by passing its network namespace (it may be of another version than the capture helper)</source>
        <translation>프로그램이 네트워크 네임스페이스를 넘기는 것으로 시작하지 않았습니다(캡처 도우미와 버전이 다를 수 있습니다)</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/helper_network_namespace.cpp" line="126"/>
        <source>the capture helper cannot read the program&apos;s network namespace: %1</source>
        <translation>캡처 도우미가 프로그램의 네트워크 네임스페이스를 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <location filename="../../platform/helper_protocol/helper_network_namespace.cpp" line="131"/>
        <source>the capture helper serves the network namespace %1 only, and this program runs in %2: start a capture helper inside that namespace (as root: quorvel-capture-helper --listen PATH) and point the program at it with QUORVEL_CAPTURE_HELPER_SOCKET=PATH</source>
        <translation>캡처 도우미는 네트워크 네임스페이스 %1만 처리하는데 이 프로그램은 %2에서 실행됩니다: 그 네임스페이스 안에서 캡처 도우미를 시작하고(root로: quorvel-capture-helper --listen PATH) QUORVEL_CAPTURE_HELPER_SOCKET=PATH로 프로그램이 그것을 가리키게 하세요</translation>
    </message>
    <message>
        <location filename="../../helper/service_identity.cpp" line="58"/>
        <source>there is no system user %1 for the installed capture helper to run as (reinstalling the package makes it)</source>
        <translation>설치된 캡처 도우미를 실행할 시스템 사용자 %1이(가) 없습니다 (패키지를 다시 설치하면 만들어집니다)</translation>
    </message>
    <message>
        <location filename="../../helper/service_identity.cpp" line="67"/>
        <source>the system user %1 is the superuser: the capture helper runs as no superuser</source>
        <translation>시스템 사용자 %1은(는) 슈퍼유저입니다: 캡처 도우미는 슈퍼유저로 실행되지 않습니다</translation>
    </message>
    <message>
        <location filename="../../helper/service_identity.cpp" line="74"/>
        <source>the capture helper cannot refuse itself new rights: %1</source>
        <translation>캡처 도우미가 새 권한을 스스로 막을 수 없습니다: %1</translation>
    </message>
    <message>
        <location filename="../../helper/service_identity.cpp" line="80"/>
        <source>the capture helper cannot narrow its bounding set: %1</source>
        <translation>캡처 도우미가 바운딩 집합을 줄일 수 없습니다: %1</translation>
    </message>
    <message>
        <location filename="../../helper/service_identity.cpp" line="84"/>
        <source>the capture helper cannot keep its capabilities as it changes user: %1</source>
        <translation>캡처 도우미가 사용자를 바꾸면서 권한을 유지할 수 없습니다: %1</translation>
    </message>
    <message>
        <location filename="../../helper/service_identity.cpp" line="88"/>
        <source>the capture helper cannot take the group of %2: %1</source>
        <translation>캡처 도우미가 %2의 그룹을 가질 수 없습니다: %1</translation>
    </message>
    <message>
        <location filename="../../helper/service_identity.cpp" line="92"/>
        <source>the capture helper cannot become %2: %1</source>
        <translation>캡처 도우미가 %2(으)로 바뀔 수 없습니다: %1</translation>
    </message>
    <message>
        <location filename="../../helper/service_identity.cpp" line="104"/>
        <source>the capture helper cannot keep CAP_NET_ADMIN and CAP_NET_RAW alone: %1</source>
        <translation>캡처 도우미가 CAP_NET_ADMIN과 CAP_NET_RAW만 남길 수 없습니다: %1</translation>
    </message>
    <message>
        <location filename="../../helper/service_identity.cpp" line="110"/>
        <source>the capture helper cannot pass its capabilities on to the tools it runs: %1</source>
        <translation>캡처 도우미가 실행하는 도구에 권한을 넘겨줄 수 없습니다: %1</translation>
    </message>
    <message>
        <location filename="../../helper/service_identity.cpp" line="115"/>
        <source>the capture helper did not become %1</source>
        <translation>캡처 도우미가 %1(으)로 바뀌지 않았습니다</translation>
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
        <translation>명령을 허용하지 않음</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="21"/>
        <source>No such file or directory</source>
        <translation>그런 파일이나 디렉터리가 없습니다</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="22"/>
        <source>No such process</source>
        <translation>그런 프로세스가 없음</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="23"/>
        <source>Interrupted system call</source>
        <translation>중단된 시스템 콜</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="24"/>
        <source>Input/output error</source>
        <translation>입력/출력 오류</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="25"/>
        <source>No such device or address</source>
        <translation>그런 장치 혹은 주소가 없음</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="26"/>
        <source>Argument list too long</source>
        <translation>인수 명단이 너무 김</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="27"/>
        <source>Exec format error</source>
        <translation>Exec 형식 오류</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="28"/>
        <source>Bad file descriptor</source>
        <translation>파일 디스크립터가 잘못됨</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="29"/>
        <source>No child processes</source>
        <translation>하위 프로세스가 없음</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="30"/>
        <source>Resource temporarily unavailable</source>
        <translation>자원이 일시적으로 사용 불가능함</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="31"/>
        <source>Cannot allocate memory</source>
        <translation>메모리를 할당할 수 없습니다</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="32"/>
        <source>Permission denied</source>
        <translation>허가 거부</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="33"/>
        <source>Bad address</source>
        <translation>주소가 잘못됨</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="34"/>
        <source>Device or resource busy</source>
        <translation>장치나 자원이 동작 중</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="35"/>
        <source>File exists</source>
        <translation>파일이 있습니다</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="36"/>
        <source>Invalid cross-device link</source>
        <translation>부적절한 장치간 연결</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="37"/>
        <source>No such device</source>
        <translation>그런 장치가 없음</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="38"/>
        <source>Not a directory</source>
        <translation>디렉터리가 아닙니다</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="39"/>
        <source>Is a directory</source>
        <translation>디렉터리입니다</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="40"/>
        <source>Invalid argument</source>
        <translation>부적절한 인수</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="41"/>
        <source>Too many open files in system</source>
        <translation>시스템에 파일을 너무 많이 열었음</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="42"/>
        <source>Too many open files</source>
        <translation>열린 파일이 너무 많음</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="43"/>
        <source>Text file busy</source>
        <translation>실행 파일 사용 중</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="44"/>
        <source>File too large</source>
        <translation>파일이 너무 큽니다</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="45"/>
        <source>No space left on device</source>
        <translation>장치에 남은 공간이 없음</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="46"/>
        <source>Read-only file system</source>
        <translation>읽기전용 파일 시스템</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="47"/>
        <source>Broken pipe</source>
        <translation>파이프가 깨어짐</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="48"/>
        <source>File name too long</source>
        <translation>파일 이름이 너무 깁니다</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="49"/>
        <source>Function not implemented</source>
        <translation>함수를 구현하지 않았습니다</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="50"/>
        <source>Directory not empty</source>
        <translation>디렉터리가 비어있지 않음</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="51"/>
        <source>Too many levels of symbolic links</source>
        <translation>기호 연결의 단계가 너무 많음</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="52"/>
        <source>Protocol error</source>
        <translation>규약 오류</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="53"/>
        <source>Bad message</source>
        <translation>메시지가 잘못됨</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="54"/>
        <source>Message too long</source>
        <translation>메시지가 너무 깁니다</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="55"/>
        <source>Socket operation on non-socket</source>
        <translation>비소켓상의 소켓 동작</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="56"/>
        <source>Protocol not available</source>
        <translation>규약 사용 불가능</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="57"/>
        <source>Protocol not supported</source>
        <translation>규약을 지원하지 않음</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="58"/>
        <source>Operation not supported</source>
        <translation>명령을 지원하지 않음</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="59"/>
        <source>Address family not supported by protocol</source>
        <translation>주소군을 규약에서 지원하지 않음</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="60"/>
        <source>Address already in use</source>
        <translation>주소가 이미 사용 중입니다</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="61"/>
        <source>Cannot assign requested address</source>
        <translation>요청한 주소를 배정할 수 없습니다</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="62"/>
        <source>Network is down</source>
        <translation>네트워크가 죽었습니다</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="63"/>
        <source>Network is unreachable</source>
        <translation>네트워크가 접근 불가능합니다</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="64"/>
        <source>Software caused connection abort</source>
        <translation>소프트웨어가 연결 중단을 초래했습니다</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="65"/>
        <source>Connection reset by peer</source>
        <translation>상대편이 연결을 끊음</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="66"/>
        <source>No buffer space available</source>
        <translation>사용 가능한 버퍼 공간이 없음</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="67"/>
        <source>Transport endpoint is not connected</source>
        <translation>전송 종료지점이 연결되어 있지 않습니다</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="68"/>
        <source>Connection timed out</source>
        <translation>연결 시간 초과</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="69"/>
        <source>Connection refused</source>
        <translation>연결이 거부됨</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="70"/>
        <source>No route to host</source>
        <translation>호스트로 갈 루트가 없음</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="71"/>
        <source>Disk quota exceeded</source>
        <translation>디스크 할당량이 초과됨</translation>
    </message>
    <message>
        <location filename="../../platform/system_error_words.cpp" line="85"/>
        <source>Unknown error</source>
        <translation>알 수 없는 오류</translation>
    </message>
</context>
<context>
    <name>quorvel::AppController</name>
    <message>
        <location filename="../controllers/app_controller.cpp" line="549"/>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <location filename="../controllers/app_controller.cpp" line="549"/>
        <source>Could not open URL %1 in your browser.</source>
        <translation>브라우저에서 %1 URL을 열 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>quorvel::AppUpdater</name>
    <message>
        <location filename="../services/app_updater.cpp" line="120"/>
        <source>Updating to %1</source>
        <translation>%1 버전으로 업데이트 중</translation>
    </message>
    <message>
        <location filename="../services/app_updater.cpp" line="267"/>
        <source>The package&apos;s signature could not be fetched: %1</source>
        <translation>패키지 서명을 가져올 수 없습니다: %1</translation>
    </message>
    <message>
        <location filename="../services/app_updater.cpp" line="328"/>
        <location filename="../services/app_updater.cpp" line="347"/>
        <source>Update downloaded</source>
        <translation>업데이트 다운로드 완료</translation>
    </message>
    <message>
        <location filename="../services/app_updater.cpp" line="331"/>
        <source>Version %1 was downloaded and its signature checked. Install it with your system&apos;s package tools:
%2
or open it in your desktop&apos;s software installer.</source>
        <translation>버전 %1을(를) 다운로드하고 서명을 확인했습니다. 시스템의 패키지 도구로 설치하세요:
%2
또는 데스크톱의 소프트웨어 설치 프로그램에서 여세요.</translation>
    </message>
    <message>
        <location filename="../services/app_updater.cpp" line="334"/>
        <source>Packages for other systems: %1</source>
        <translation>다른 시스템용 패키지: %1</translation>
    </message>
    <message>
        <location filename="../services/app_updater.cpp" line="335"/>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <location filename="../services/app_updater.cpp" line="335"/>
        <source>Open in software installer</source>
        <translation>소프트웨어 설치 프로그램에서 열기</translation>
    </message>
    <message>
        <location filename="../services/app_updater.cpp" line="348"/>
        <source>No software installer opened %1. Install it with your system&apos;s package tools:
%2</source>
        <translation>%1을(를) 연 소프트웨어 설치 프로그램이 없습니다. 시스템의 패키지 도구로 설치하세요:
%2</translation>
    </message>
    <message>
        <location filename="../services/app_updater.cpp" line="354"/>
        <source>Failed to launch %1</source>
        <translation>%1 실행 실패</translation>
    </message>
    <message>
        <location filename="../services/app_updater.cpp" line="364"/>
        <source>Update failed</source>
        <translation>업데이트 실패</translation>
    </message>
    <message>
        <location filename="../services/app_updater.cpp" line="302"/>
        <source>The downloaded file is not a Debian package and was removed: %1</source>
        <translation>다운로드한 파일은 Debian 패키지가 아니므로 삭제되었습니다: %1</translation>
    </message>
    <message>
        <location filename="../services/app_updater.cpp" line="309"/>
        <source>The downloaded package is not the offered update and was removed: it holds %1 %2, where %3 %4, newer than %5, was offered.</source>
        <translation>다운로드한 패키지는 제공된 업데이트가 아니므로 삭제되었습니다: %1 %2이(가) 들어 있지만, 제공된 것은 %5보다 새로운 %3 %4입니다.</translation>
    </message>
</context>
<context>
    <name>quorvel::DiagnosticTest</name>
    <message>
        <location filename="../diagnostics/diagnostic_test.cpp" line="117"/>
        <source>DNS resolution timed out</source>
        <translation>DNS 조회 시간이 초과되었습니다</translation>
    </message>
    <message>
        <location filename="../diagnostics/diagnostic_test.cpp" line="150"/>
        <source>Host %1 lookup failed: %2</source>
        <translation>호스트 %1 조회 실패: %2</translation>
    </message>
</context>
<context>
    <name>quorvel::DiagnosticsController</name>
    <message>
        <location filename="../diagnostics/diagnostics_controller.cpp" line="205"/>
        <source>Monitoring started</source>
        <translation>모니터링 시작됨</translation>
    </message>
    <message>
        <location filename="../diagnostics/diagnostics_controller.cpp" line="205"/>
        <source>Monitoring stopped</source>
        <translation>모니터링 중지됨</translation>
    </message>
</context>
<context>
    <name>quorvel::DnsTest</name>
    <message>
        <location filename="../diagnostics/dns_test.cpp" line="86"/>
        <source>Cannot determine the system DNS servers</source>
        <translation>시스템 DNS 서버를 확인할 수 없습니다</translation>
    </message>
    <message>
        <location filename="../diagnostics/dns_test.cpp" line="127"/>
        <source>Local Network</source>
        <translation>로컬 네트워크</translation>
    </message>
    <message>
        <location filename="../diagnostics/dns_test.cpp" line="128"/>
        <source>Local DNS server</source>
        <translation>로컬 DNS 서버</translation>
    </message>
    <message>
        <location filename="../diagnostics/dns_test.cpp" line="133"/>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <location filename="../diagnostics/dns_test.cpp" line="190"/>
        <source>DNS resolution is not working, check your DNS configuration</source>
        <translation>DNS 조회가 작동하지 않습니다. DNS 설정을 확인하세요</translation>
    </message>
</context>
<context>
    <name>quorvel::FileDownloader</name>
    <message>
        <location filename="../storage/file_downloader.cpp" line="28"/>
        <source>The download is larger than %1 bytes</source>
        <translation>다운로드 크기가 %1바이트를 초과합니다</translation>
    </message>
    <message>
        <location filename="../storage/file_downloader.cpp" line="80"/>
        <location filename="../storage/file_downloader.cpp" line="188"/>
        <source>Network error %1: %2</source>
        <translation>네트워크 오류 %1: %2</translation>
    </message>
    <message>
        <location filename="../storage/file_downloader.cpp" line="133"/>
        <source>The download is larger than the %1 bytes announced</source>
        <translation>다운로드 크기가 안내된 %1바이트보다 큽니다</translation>
    </message>
    <message>
        <location filename="../storage/file_downloader.cpp" line="110"/>
        <source>The download stopped to keep %1 MB free on the disk of %2</source>
        <translation>%2의 디스크에 %1MB의 여유 공간을 남기기 위해 다운로드를 중지했습니다</translation>
    </message>
</context>
<context>
    <name>quorvel::FpsBoostController</name>
    <message>
        <location filename="../pcboost/fps_boost_controller.cpp" line="583"/>
        <source>no network adapter here lets Energy-Efficient Ethernet be switched</source>
        <translation>이 PC의 어떤 네트워크 어댑터도 Energy-Efficient Ethernet 전환을 지원하지 않습니다</translation>
    </message>
    <message>
        <location filename="../pcboost/fps_boost_controller.cpp" line="587"/>
        <source>the power profile needs power-profiles-daemon, which does not answer</source>
        <translation>전원 프로필에는 power-profiles-daemon이 필요한데 응답하지 않습니다</translation>
    </message>
    <message>
        <location filename="../pcboost/fps_boost_controller.cpp" line="592"/>
        <source>not available on this system</source>
        <translation>이 시스템에서는 사용할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>quorvel::GamePageController</name>
    <message>
        <location filename="../controllers/game_page_route_diagram.cpp" line="85"/>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <location filename="../controllers/game_page_route_diagram.cpp" line="241"/>
        <source>IPv6 route</source>
        <translation>IPv6 경로</translation>
    </message>
    <message>
        <location filename="../controllers/game_page_route_diagram.cpp" line="241"/>
        <source>IPv4 route</source>
        <translation>IPv4 경로</translation>
    </message>
    <message>
        <location filename="../controllers/game_page_app_selection.cpp" line="314"/>
        <source>Routes</source>
        <translation>경로</translation>
    </message>
    <message>
        <location filename="../controllers/game_page_route_choice.cpp" line="161"/>
        <source>Routes configuration</source>
        <translation>경로 구성</translation>
    </message>
</context>
<context>
    <name>quorvel::GeneralSettingsController</name>
    <message>
        <location filename="../controllers/general_settings_controller.cpp" line="162"/>
        <source>Netfilter is not available</source>
        <translation>Netfilter를 사용할 수 없습니다</translation>
    </message>
    <message>
        <location filename="../controllers/general_settings_controller.cpp" line="163"/>
        <source>Netfilter is not available: %1</source>
        <translation>Netfilter를 사용할 수 없습니다: %1</translation>
    </message>
    <message>
        <location filename="../controllers/general_settings_controller.cpp" line="170"/>
        <source>The TUN pair is not available</source>
        <translation>TUN 쌍을 사용할 수 없습니다</translation>
    </message>
    <message>
        <location filename="../controllers/general_settings_controller.cpp" line="171"/>
        <source>The TUN pair is not available: %1</source>
        <translation>TUN 쌍을 사용할 수 없습니다: %1</translation>
    </message>
    <message>
        <location filename="../controllers/general_settings_controller.cpp" line="204"/>
        <source>Cannot change packet redirection method</source>
        <translation>패킷 리디렉션 방식을 변경할 수 없습니다</translation>
    </message>
    <message>
        <location filename="../controllers/general_settings_controller.cpp" line="211"/>
        <source>Restart needed</source>
        <translation>다시 시작 필요</translation>
    </message>
    <message>
        <location filename="../controllers/general_settings_controller.cpp" line="211"/>
        <source>Please restart the system to use the NDIS driver</source>
        <translation>NDIS 드라이버를 사용하려면 시스템을 다시 시작하세요</translation>
    </message>
    <message>
        <location filename="../controllers/general_settings_controller.cpp" line="212"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location filename="../controllers/general_settings_controller.cpp" line="212"/>
        <source>Restart</source>
        <translation>다시 시작</translation>
    </message>
    <message>
        <location filename="../controllers/general_settings_controller.cpp" line="234"/>
        <source>Netfilter cannot be chosen now: %1</source>
        <translation>지금은 Netfilter를 선택할 수 없습니다: %1</translation>
    </message>
    <message>
        <location filename="../controllers/general_settings_controller.cpp" line="342"/>
        <source>Cannot modify startup</source>
        <translation>자동 시작 설정을 변경할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>quorvel::LoginController</name>
    <message>
        <location filename="../login/login_flow.cpp" line="104"/>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <location filename="../login/login_flow.cpp" line="275"/>
        <source>Logging in</source>
        <translation>로그인 중</translation>
    </message>
    <message>
        <location filename="../login/login_progress.cpp" line="94"/>
        <source>Loading apps</source>
        <translation>앱 불러오는 중</translation>
    </message>
    <message>
        <location filename="../login/login_progress.cpp" line="97"/>
        <source>Loading configuration</source>
        <translation>설정 불러오는 중</translation>
    </message>
</context>
<context>
    <name>quorvel::MessageDialog</name>
    <message>
        <location filename="../app/error_interface.cpp" line="113"/>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <location filename="../app/error_interface.cpp" line="114"/>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>quorvel::NetworkMapController</name>
    <message>
        <location filename="../login/network_map_controller.cpp" line="208"/>
        <source>(Routes:</source>
        <translation>(경로:</translation>
    </message>
    <message>
        <location filename="../login/network_map_controller.cpp" line="263"/>
        <source>Could not discover network by using %1 because your ISP limits number of request.</source>
        <translation>ISP의 요청 수 제한으로 인해 %1 방식으로 네트워크를 탐색할 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../login/network_map_controller.cpp" line="265"/>
        <source>Change the method to %1 and try again?</source>
        <translation>방식을 %1(으)로 변경하고 다시 시도하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>quorvel::QuorvelApp</name>
    <message>
        <location filename="../app/quorvel_app_connections.cpp" line="213"/>
        <source>Running: %1 (%2)</source>
        <translation>실행 중: %1 (%2)</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_connections.cpp" line="288"/>
        <source>Connected rejected</source>
        <translation>연결 거부됨</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="156"/>
        <source>Restart needed</source>
        <translation>다시 시작 필요</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="156"/>
        <source>Please restart the system to use the NDIS driver</source>
        <translation>NDIS 드라이버를 사용하려면 시스템을 다시 시작하세요</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="157"/>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="235"/>
        <location filename="../app/quorvel_app_stop.cpp" line="97"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="157"/>
        <source>Restart</source>
        <translation>다시 시작</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="169"/>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="174"/>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="315"/>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="325"/>
        <source>Proxy error</source>
        <translation>프록시 오류</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="170"/>
        <source>Game traffic cannot be captured: %1</source>
        <translation>게임 트래픽을 캡처할 수 없습니다: %1</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="174"/>
        <source>No packet redirection methods available</source>
        <translation>사용 가능한 패킷 리디렉션 방식이 없습니다</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="179"/>
        <source>Starting Proxy</source>
        <translation>프록시 시작 중</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="232"/>
        <location filename="../app/quorvel_app_stop.cpp" line="94"/>
        <source>Turn off Quorvel optimization</source>
        <translation>Quorvel 최적화 끄기</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="233"/>
        <location filename="../app/quorvel_app_stop.cpp" line="95"/>
        <source>All active connections will be stopped. You won’t be able to optimize any applications until the toggle is turned back on.</source>
        <translation>모든 활성 연결이 중지됩니다. 토글을 다시 켜기 전까지 어떤 앱도 최적화할 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="235"/>
        <location filename="../app/quorvel_app_stop.cpp" line="97"/>
        <source>Do you want to continue?</source>
        <translation>계속하시겠습니까?</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="235"/>
        <location filename="../app/quorvel_app_stop.cpp" line="97"/>
        <source>Yes, turn off?</source>
        <translation>예, 끄기</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="241"/>
        <location filename="../app/quorvel_app_stop.cpp" line="158"/>
        <source>Stopping Proxy</source>
        <translation>프록시 중지 중</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="298"/>
        <source>Changing Packet Redirection</source>
        <translation>패킷 리디렉션 변경 중</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="299"/>
        <source>to %1</source>
        <translation>%1(으)로</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="326"/>
        <source>Quorvel driver is not installed or failed to load. Please reboot your machine and reinstall Quorvel, if the error persists, contact our support.</source>
        <translation>Quorvel 드라이버가 설치되지 않았거나 불러오지 못했습니다. 컴퓨터를 다시 시작하고 Quorvel을 재설치하세요. 오류가 계속되면 고객 지원에 문의해 주세요.</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="336"/>
        <source>Proxy is inactive</source>
        <translation>프록시가 비활성 상태입니다</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="340"/>
        <source>Seems that a Firewall is blocking Quorvel driver. The packet redirection method will be changed in an attempt to solve the problem.</source>
        <translation>방화벽이 Quorvel 드라이버를 차단하고 있는 것 같습니다. 문제를 해결하기 위해 패킷 리디렉션 방식을 변경합니다.</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="348"/>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="352"/>
        <source>Firewall blocked Quorvel.</source>
        <translation>방화벽이 Quorvel을 차단했습니다.</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="353"/>
        <source>Please disable Firewall or add Quorvel to exceptions. If error persist contact our support.</source>
        <translation>방화벽을 끄거나 Quorvel을 예외에 추가하세요. 오류가 계속되면 고객 지원에 문의해 주세요.</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="365"/>
        <source>Proxy</source>
        <translation>프록시</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_proxy_control.cpp" line="365"/>
        <source>A bad driver version was detected. Please reinstall Quorvel, and if the problem persists, contact our support.</source>
        <translation>잘못된 드라이버 버전이 감지되었습니다. Quorvel을 재설치하고, 문제가 계속되면 고객 지원에 문의해 주세요.</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_stop.cpp" line="88"/>
        <source>Closing Quorvel</source>
        <translation>Quorvel 종료 중</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_stop.cpp" line="301"/>
        <source>Your session has expired. Please log in again.</source>
        <translation>세션이 만료되었습니다. 다시 로그인하세요.</translation>
    </message>
    <message>
        <location filename="../app/quorvel_app_stop.cpp" line="315"/>
        <source>Your password has expired. Please set a new one.</source>
        <translation>비밀번호가 만료되었습니다. 새 비밀번호를 설정하세요.</translation>
    </message>
</context>
<context>
    <name>quorvel::Speedtest</name>
    <message>
        <location filename="../diagnostics/speedtest_run.cpp" line="190"/>
        <source>Could not resolve the test server address</source>
        <translation>테스트 서버 주소를 확인할 수 없습니다</translation>
    </message>
    <message>
        <location filename="../diagnostics/speedtest_run.cpp" line="329"/>
        <source>No data transferred during the download test</source>
        <translation>다운로드 테스트 중 전송된 데이터가 없습니다</translation>
    </message>
    <message>
        <location filename="../diagnostics/speedtest_run.cpp" line="343"/>
        <source>The download pre-test failed</source>
        <translation>다운로드 사전 테스트에 실패했습니다</translation>
    </message>
    <message>
        <location filename="../diagnostics/speedtest_run.cpp" line="401"/>
        <source>No data transferred during the upload test</source>
        <translation>업로드 테스트 중 전송된 데이터가 없습니다</translation>
    </message>
    <message>
        <location filename="../diagnostics/speedtest_run.cpp" line="415"/>
        <source>The upload pre-test failed</source>
        <translation>업로드 사전 테스트에 실패했습니다</translation>
    </message>
    <message>
        <location filename="../diagnostics/speedtest_selection.cpp" line="62"/>
        <location filename="../diagnostics/speedtest_selection.cpp" line="85"/>
        <source>Could not retrieve the speedtest configuration</source>
        <translation>속도 테스트 설정을 가져올 수 없습니다</translation>
    </message>
    <message>
        <location filename="../diagnostics/speedtest_selection.cpp" line="79"/>
        <source>The speedtest configuration is larger than %1 bytes</source>
        <translation>속도 테스트 설정이 %1바이트보다 큽니다</translation>
    </message>
    <message>
        <location filename="../diagnostics/speedtest_selection.cpp" line="94"/>
        <source>Invalid speedtest configuration</source>
        <translation>잘못된 속도 테스트 설정</translation>
    </message>
    <message>
        <location filename="../diagnostics/speedtest_selection.cpp" line="160"/>
        <source>No test servers could be retrieved</source>
        <translation>테스트 서버를 가져올 수 없습니다</translation>
    </message>
    <message>
        <location filename="../diagnostics/speedtest_selection.cpp" line="200"/>
        <location filename="../diagnostics/speedtest_selection.cpp" line="258"/>
        <source>Test servers did not respond</source>
        <translation>테스트 서버가 응답하지 않았습니다</translation>
    </message>
</context>
<context>
    <name>quorvel::SsoFlow</name>
    <message>
        <location filename="../login/sso_flow.cpp" line="46"/>
        <source>Cannot listen for the sign-in redirect on port %1</source>
        <translation>포트 %1에서 로그인 리디렉션을 수신할 수 없습니다</translation>
    </message>
    <message>
        <location filename="../login/sso_flow.cpp" line="53"/>
        <source>Authentication successful. You may close this page and go back to the Quorvel app</source>
        <translation>인증에 성공했습니다. 이 페이지를 닫고 Quorvel 앱으로 돌아가세요</translation>
    </message>
</context>
<context>
    <name>quorvel::TrafficShaper</name>
    <message>
        <location filename="../shaper/socket_shaping.cpp" line="92"/>
        <source>Traffic shaping has no effect on this platform: no network interface carries a default route</source>
        <translation>이 플랫폼에서는 트래픽 셰이핑이 적용되지 않습니다: 기본 라우트를 가진 네트워크 인터페이스가 없습니다</translation>
    </message>
    <message>
        <location filename="../shaper/socket_shaping.cpp" line="118"/>
        <source>Traffic shaping has no effect: %1</source>
        <translation>트래픽 셰이핑이 적용되지 않습니다: %1</translation>
    </message>
    <message>
        <location filename="../shaper/socket_shaping.cpp" line="125"/>
        <source>Traffic shaping has no effect on this platform: the traffic control of the network interfaces could not be set up</source>
        <translation>이 플랫폼에서는 트래픽 셰이핑이 적용되지 않습니다: 네트워크 인터페이스의 트래픽 제어를 설정할 수 없습니다</translation>
    </message>
    <message>
        <location filename="../shaper/traffic_shaper_flow_control.cpp" line="123"/>
        <source>The traffic shaper could not set up traffic control on the network devices (%1). The log says more.</source>
        <translation>트래픽 셰이퍼가 네트워크 장치의 트래픽 제어를 설정하지 못했습니다 (%1). 자세한 내용은 로그에 있습니다.</translation>
    </message>
    <message>
        <location filename="../shaper/socket_shaping.cpp" line="142"/>
        <source>Traffic shaping has no effect on some network interfaces: %1</source>
        <translation>일부 네트워크 인터페이스에서는 트래픽 셰이핑이 적용되지 않습니다: %1</translation>
    </message>
</context>
<context>
    <name>quorvel::TrafficShaperModel</name>
    <message>
        <location filename="../shaper/traffic_shaper_model.cpp" line="244"/>
        <source>System processes</source>
        <translation>시스템 프로세스</translation>
    </message>
</context>
<context>
    <name>quorvel::WinpkFilterThread</name>
    <message>
        <location filename="../proxy/winpk_filter_loop.cpp" line="303"/>
        <source>Error</source>
        <translation>오류</translation>
    </message>
</context>
</TS>
