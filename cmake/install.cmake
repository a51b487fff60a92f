# The program folder: the client runs from the prefix, with its library beside it.
install(TARGETS quellor DESTINATION .)
install(FILES quellor.ini.default DESTINATION .)
install(FILES README.md DESTINATION .)
install(DIRECTORY lib DESTINATION . PATTERN user EXCLUDE)
install(DIRECTORY ${FONT_DIR}/ DESTINATION lib/xtra/font)
foreach(folder scpt text user game xtra/sound xtra/music)
    install(DIRECTORY DESTINATION lib/${folder})
endforeach()

# The files in lib/user become the player's own, so only those that are missing are installed.
install(CODE "set(shipped_user_dir \"${PROJECT_SOURCE_DIR}/lib/user\")")
install(CODE [[
    file(GLOB names RELATIVE "${shipped_user_dir}" "${shipped_user_dir}/*")
    foreach(name IN LISTS names)
        if(NOT EXISTS "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/lib/user/${name}")
            file(INSTALL "${shipped_user_dir}/${name}" DESTINATION "${CMAKE_INSTALL_PREFIX}/lib/user")
        endif()
    endforeach()
]])
