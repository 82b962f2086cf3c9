# Fails unless the shared library exports the C entry points under their plain names and
# keeps internal helpers hidden. A name may carry the version node of libquorvel/exports.map.
execute_process(COMMAND nm -D --defined-only "${LIBRARY}" OUTPUT_VARIABLE symbols RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
foreach(name quorvel_error_to_string quorvel_get_error_string quorvel_log_set_debug_handler
             quorvel_log_set_warning_handler quorvel_log_set_error_handler quorvel_steady_clock_now
             quorvel_steady_clock_elapsed_ms quorvel_shutdown_protobuf_library quorvel_parse_update_response
             quorvel_webservice_mark_alert_as_read quorvel_version)
    if(NOT symbols MATCHES " T ${name}(@@LIBQUORVEL_0)?\n")
        message(FATAL_ERROR "${name} is not exported undecorated")
    endif()
endforeach()
foreach(name quorvel_webservice_on_authentication_expired quorvel_webservice_on_password_expired
             quorvel_webservice_on_alert_received)
    if(NOT symbols MATCHES " [BD] ${name}(@@LIBQUORVEL_0)?\n")
        message(FATAL_ERROR "variable ${name} is not exported undecorated")
    endif()
endforeach()
if(symbols MATCHES "log_debug_printf|format_ipv6|BridgePoolIdPool")
    message(FATAL_ERROR "internal helpers are exported")
endif()
