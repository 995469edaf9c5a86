# The top CMakeLists' Android branch on a machine without the NDK, as far as it goes there: the
# build machine's compilers, ANDROID set and the finds confined to a sysroot the way the NDK's
# toolchain file confines them (include, library and package searches ONLY under
# CMAKE_FIND_ROOT_PATH, programs from the host). The game's own C++ is compiled as for a phone
# (__ANDROID__, the JDK's jni.h) against SDL's own headers. Used by tools/android-check.sh,
# which gives DRUSE_ANDROID_SYSROOT (an empty folder: without the NDK no library of it exists)
# and DRUSE_JNI_INCLUDE.
set(ANDROID ON)
set(CMAKE_FIND_ROOT_PATH ${DRUSE_ANDROID_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# SDL's CMakeLists names one file of the NDK's, its cpufeatures source, which the generate step
# wants to exist; it is not compiled here, so an empty file stands at that place.
set(ANDROID_NDK ${DRUSE_ANDROID_SYSROOT}/ndk)
if(NOT EXISTS ${ANDROID_NDK}/sources/android/cpufeatures/cpu-features.c)
  file(WRITE ${ANDROID_NDK}/sources/android/cpufeatures/cpu-features.c "")
endif()
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
# clang with libc++, as the NDK's compiler; jni.h's platform half sits in include/linux.
set(CMAKE_CXX_FLAGS_INIT
    "-stdlib=libc++ -D__ANDROID__ -isystem ${DRUSE_JNI_INCLUDE} -isystem ${DRUSE_JNI_INCLUDE}/linux")
