# Copies the hand-written resources folder (SOURCE) into the build tree's resources folder (DESTINATION).
# A missing source folder is not an error: the generated art alone is then the whole resources folder.
file(MAKE_DIRECTORY "${DESTINATION}")
if(IS_DIRECTORY "${SOURCE}")
  file(COPY "${SOURCE}/" DESTINATION "${DESTINATION}")
endif()
