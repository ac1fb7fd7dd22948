# Every preset reads the generated pictures and sounds from the same folder.
cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
set(ZARNO_ART_JOBS ${cores} CACHE STRING "How many art generators run side by side")
add_custom_target(assets ALL
    COMMAND Python3::Interpreter art/build.py --out build/release/assets --jobs ${ZARNO_ART_JOBS}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Generating art and sound")
