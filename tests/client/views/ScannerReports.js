.pragma library

// Scanner results and reports in the controller's formats, small but complete, for the scanner
// views' tests.

const dns = {
    "servers": [{
            "address": "192.168.1.1",
            "address2": "",
            "description": "Local DNS server",
            "location": "Local Network",
            "isSystemDns": true,
            "queriesSent": 10,
            "queriesSuccess": 10,
            "queriesError": 0,
            "rtt": 2.4
        }, {
            "address": "1.1.1.1",
            "address2": "1.0.0.1",
            "description": "Cloudflare DNS",
            "location": "Australia (APNIC)",
            "isSystemDns": false,
            "queriesSent": 10,
            "queriesSuccess": 10,
            "queriesError": 0,
            "rtt": 11.8
        }],
    "systemDnsIndex": 0,
    "systemDnsSpeedPerc": 100
}

function protocol(rtt) {
    return {
        "sent": 4,
        "received": 3,
        "rtt": rtt,
        "jitter": 0.8536,
        "packetLossPerc": 25,
        "samples": [rtt, -1, rtt + 3, rtt - 1]
    }
}

const ping = {
    "udp": protocol(12),
    "tcp": protocol(15),
    "icmp": protocol(11)
}

const speedtest = {
    "downloadSpeed": 93.456,
    "uploadSpeed": 21.5,
    "downloadSamples": [80.2, 91.4, 95.0, 93.1],
    "uploadSamples": [19.9, 21.7, 22.4],
    "downloadVolume": 12.5,
    "uploadVolume": 4.25,
    "bufferbloat": {
        "noloadRtt": 14,
        "downloadRtt": 52,
        "uploadRtt": 38,
        "downloadJitter": 3.2,
        "uploadJitter": 2.1,
        "grade": "B"
    }
}

const mtr = {
    "hops": [{
            "ip": "192.168.1.1",
            "host": "gateway.lan",
            "rtt": 1,
            "minRtt": 1,
            "maxRtt": 2,
            "lastRtt": 1,
            "sent": 5,
            "recv": 5,
            "error": 0
        }, {
            "ip": "198.51.100.1",
            "host": "198.51.100.1",
            "rtt": 9,
            "minRtt": 8,
            "maxRtt": 12,
            "lastRtt": 9,
            "sent": 5,
            "recv": 5,
            "error": 0
        }]
}

const results = {
    "dns": dns,
    "ping": ping,
    "speedtest": speedtest,
    "mtr": mtr
}

// The entry of one test; a name listed in `failed` ends without a result.
function entry(name, failed) {
    return {
        "test": name,
        "result": failed ? {} : JSON.parse(JSON.stringify(results[name])),
        "duration": 5000
    }
}

// A stored report of the named tests, in run order; the names in `failed` have empty results.
function report(timestamp, names, failed) {
    return {
        "timestamp": timestamp,
        "duration": names.length * 5000,
        "isp": "Loopback Cable",
        "ip": "203.0.113.7",
        "city": "Lisbon",
        "country": "PT",
        "error": "",
        "tests": names.map(name => entry(name, (failed ?? []).includes(name)))
    }
}
