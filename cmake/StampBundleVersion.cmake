# Copies the default configuration from SOURCE to TARGET with the version of the packed bundles filled in, so that an
# updated game never plays the levels that an older one left in the data folder.
file(READ ${VERSION_FILE} BUNDLE_VERSION)
configure_file(${SOURCE} ${TARGET} @ONLY)
file(TOUCH ${TARGET})
