# Script: writes OUTPUT, a source that defines kiv::resources::<TABLE> with the contents of FILES under NAMES.
cmake_minimum_required(VERSION 3.25)

file(WRITE "${OUTPUT}" "#include \"core/Resources.h\"\n\nnamespace kiv::resources\n{\n")

foreach(name file IN ZIP_LISTS NAMES FILES)
    if(name IN_LIST embedded)
        message(FATAL_ERROR "Two resources are named ${name}: rename ${file}")
    endif()
    list(APPEND embedded ${name})

    file(READ "${file}" bytes HEX)
    string(REGEX REPLACE ".." "0x\\0," bytes "${bytes}")
    file(APPEND "${OUTPUT}" "alignas (8) const unsigned char data_${name}[] = { ${bytes} 0 };\n")
    string(APPEND entries "    { \"${name}\", data_${name}, sizeof (data_${name}) - 1 },\n")
endforeach()

file(APPEND "${OUTPUT}" "\nconst Entry ${TABLE}[] = {\n${entries}    {}\n};\n}\n")
