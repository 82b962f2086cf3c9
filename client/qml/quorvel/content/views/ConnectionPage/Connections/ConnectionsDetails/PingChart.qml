import QtQuick
import QtCharts
import quorvel

// The connection's ping, its moving average and one line per charted route. Any change of the set
// of routes or of the ping series draws every series anew, so the palette is handed out again from
// its start in row order; more routes than colours take the palette round again.
PingDetailsRttChart {
    id: chart

    property var routesModel: detailsModel.routes
    property int routeCount: 0
    property var chartPalette: ["#89832E", "#1F35A2", "#892F2F", "#2C8184", "#8F3079", "#87502D", "#552F8B", "#2E895A",
        "#68653C", "#586296", "#9F5D5D", "#5B9799", "#925784", "#9A745D", "#705793", "#569273"]

    function reloadRoutes() {
        routeCount = 0
        removeAllSeries()
        const actual = createSeries(ChartView.SeriesTypeLine, qsTr("Actual ping"), routesModel.pingSeries)
        actual.color = "#22EBA3"
        actual.width = 1
        const average = createSeries(ChartView.SeriesTypeLine, qsTr("Average ping"), routesModel.smaPingSeries)
        average.color = "#EBECED"
        average.width = 1
        average.style = Qt.DashLine
        const count = routesModel.rowCount()
        for (let row = 0; row < count; ++row)
            addRouteIfActive(row)
    }

    function addRouteIfActive(route_pos) {
        if (routesModel.chartRoutesIndexes.indexOf(route_pos) < 0)
            return
        const name = routesModel.getRouteName(route_pos)
        const generator = routesModel.getRouteSeries(route_pos)
        if (name === "" || generator === null)
            return
        const series = createSeries(ChartView.SeriesTypeLine, name, generator)
        if (series) {
            series.color = chartPalette[routeCount % chartPalette.length]
            routeCount += 1
        }
    }

    // The model adds a route as one row at the top; only a charted one changes the chart.
    function addNewRoutes(first, last) {
        if (first === 0 && last === 0) {
            if (routesModel.chartRoutesIndexes.indexOf(0) >= 0)
                reloadRoutes()
            return
        }
        reloadRoutes()
    }

    Component.onCompleted: reloadRoutes()

    Connections {
        target: chart.routesModel
        function onRowsInserted(parent, first, last) {
            chart.addNewRoutes(first, last)
        }
        function onRowsRemoved() {
            chart.reloadRoutes()
        }
        function onModelReset() {
            chart.reloadRoutes()
        }
        function onPingSeriesChanged() {
            chart.reloadRoutes()
        }
    }
}
