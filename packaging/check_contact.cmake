# Run by cpack before it makes the package: a Debian package must name its maintainer's mail
# address, and Orrimel's is the build's ORRIMEL_CONTACT setting.
if(NOT CPACK_PACKAGE_CONTACT)
  message(FATAL_ERROR "No maintainer for the package: configure the build with "
                      "-DORRIMEL_CONTACT=<the maker's mail address> and build it again")
endif()
